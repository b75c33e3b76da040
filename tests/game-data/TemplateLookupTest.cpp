/*
 * Checks how the configured template tables turn ids into templates. The tables are filled with
 * generated names, so the name that comes back tells which list and which position was reached.
 * One shared runner feeds rows of four ids to the item, animal and spirit tables and compares both
 * the name and the number of log lines. A further test writes a small content directory and starts
 * an engine to get real template objects, and the last one looks up animals in evolution lines
 * built by hand.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "GameDataFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game-data/AnimalConfig.h"
#include "game-data/ItemConfig.h"
#include "game-data/SpiritConfig.h"

namespace game {
namespace {

// A table whose position 0 holds "<prefix>0" and position 1 "<prefix>1".
std::vector<TemplateRef> Table(const std::string& prefix) {
    // Two entries make 0 and 1 the valid positions, so a case asking for 2 or -1 is outside its
    // list.
    return {TemplateRef(prefix + "0"), TemplateRef(prefix + "1")};
}

// Turns a null reference into a fixed text, so a miss can stand in a case table as an ordinary
// expected name and is not dereferenced.
std::string NameAt(const TemplateRef* ref) {
    return ref != nullptr ? ref->Name() : "(none)";
}

// The four ids go to GetPrefabRef in this order. The flag defaults to false, so a row names it
// just when a log line is due.
struct LookupCase {
    int t, s, s2, p;
    std::string expected;  // "(none)" when the lookup gives nothing
    bool logged = false;   // a position outside its list
};

// Runs a table of lookups by the four ids; a position outside its list is logged, naming the
// lookup's table.
template <class Tables>
void ExpectLookups(const Tables& prefab, std::span<const LookupCase> cases, const std::string& logged) {
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " " << c.s << " " << c.s2 << " " << c.p);
        // A capture made anew for each case keeps the lines of earlier lookups out of the count.
        engine::LogCapture log;
        EXPECT_EQ(NameAt(prefab.GetPrefabRef(c.t, c.s, c.s2, c.p)), c.expected);
        // Both kinds of miss give nothing, but they differ here: unknown ids must stay silent,
        // while a known list asked for a missing position logs exactly one line.
        EXPECT_EQ(log.Count(logged), c.logged ? 1 : 0);
    }
}

using Prefab = ItemConfig::PrefabConfig;
using Tables = std::vector<TemplateRef>;

// Every list of the item tables, named after its place: T<typeId>_, A<subtypeId>_, C<age><part>_.
Prefab ItemTables() {
    // The index in this array is the type id the lookups are expected to use, so the order
    // matters: plant is at 5 and must answer type 5 with "T5_1".
    Tables Prefab::*families[] = {&Prefab::general,
                                  &Prefab::food,
                                  &Prefab::book,
                                  &Prefab::egg,
                                  &Prefab::seed,
                                  &Prefab::plant,
                                  &Prefab::musicInstrument,
                                  &Prefab::toy,
                                  &Prefab::tool,
                                  &Prefab::weapon,
                                  &Prefab::magic,
                                  &Prefab::misc};
    // The index is the subtype id under type 12: earGear is at 3, so its first entry is "A3_0".
    Tables Prefab::AccessoryPrefabConfig::*kinds[] = {
        &Prefab::AccessoryPrefabConfig::helmGear, &Prefab::AccessoryPrefabConfig::headGear,
        &Prefab::AccessoryPrefabConfig::eyeGear,  &Prefab::AccessoryPrefabConfig::earGear,
        &Prefab::AccessoryPrefabConfig::backGear, &Prefab::AccessoryPrefabConfig::bodyGear};
    using Set = Prefab::HumanCostumeSetConfig;
    // The index is the costume part, from onesie 0 to underwear 6.
    Tables Set::*parts[] = {&Set::onesie, &Set::shirt, &Set::pant,     &Set::skirt,
                            &Set::sock,   &Set::shoe,  &Set::underwear};
    Prefab prefab;
    // The bounds in these loops repeat the array lengths by hand; a list added above needs its
    // bound raised too, or it stays empty.
    for (int t = 0; t < 12; t++) prefab.*families[t] = Table("T" + std::to_string(t) + "_");
    for (int k = 0; k < 6; k++) prefab.accessory.*kinds[k] = Table("A" + std::to_string(k) + "_");
    // The order gives the age number: adult 0, child 1, baby 2. The baby's shoe list therefore
    // gets "C25_0" and "C25_1".
    Set* sets[] = {&prefab.humanCostume.adult, &prefab.humanCostume.child, &prefab.humanCostume.baby};
    for (int age = 0; age < 3; age++)
        for (int part = 0; part < 7; part++)
            (*sets[age]).*parts[part] = Table("C" + std::to_string(age) + std::to_string(part) + "_");
    return prefab;
}

TEST(ItemTemplates, GetPrefabDispatchesOnTheIds) {
    const Prefab prefab = ItemTables();
    const LookupCase cases[] = {
        {0, 0, 0, 1, "T0_1"},          {1, 0, 0, 1, "T1_1"},
        {1, 3, 3, 0, "T1_0"},  // plain families ignore the subtypes
        {5, 0, 0, 1, "T5_1"},          {11, 0, 0, 1, "T11_1"},
        {12, 4, 9, 1, "A4_1"},  // subtype2Id plays no part for accessories
        {12, 5, 0, 0, "A5_0"},         {12, 6, 0, 1, "(none)"},
        {12, -1, 0, 1, "(none)"},      {13, 2, 5, 1, "C25_1"},
        {13, 0, 6, 1, "C06_1"},  // underwear has templates
        {13, 0, 7, 1, "(none)"},       {13, 3, 0, 1, "(none)"},
        {14, 0, 0, 1, "(none)"},       {-1, 0, 0, 1, "(none)"},
        {1, 0, 0, 2, "(none)", true},  {1, 0, 0, -1, "(none)", true},
        {12, 1, 0, 5, "(none)", true}, {13, 1, 1, 2, "(none)", true},
    };
    ExpectLookups(prefab, cases, "CONFIG : ItemConfig.Prefab");
    // The per-part getters and the food overload reach the same entries.
    EXPECT_EQ(NameAt(prefab.humanCostume.GetCostumeRef(2, 5, 1)), "C25_1");
    // FoodData carries a position alone, so this overload has to supply type 1 itself.
    EXPECT_EQ(NameAt(prefab.GetPrefabRef(FoodData(1))), "T1_1");
    EXPECT_EQ(NameAt(prefab.accessory.GetAccessoryRef(3, 0)), "A3_0");
}

TEST(AnimalTemplates, GetPrefabChoosesByTypeOnly) {
    using Animals = AnimalConfig::PrefabConfig;
    Tables Animals::*kinds[] = {&Animals::general, &Animals::cat,  &Animals::dog,    &Animals::horse,
                                &Animals::bird,    &Animals::fish, &Animals::dragon, &Animals::mystic};
    Animals prefab;
    // The position in the array above is the animal type, so the dragon list answers type 6 as
    // "T6_".
    for (int t = 0; t < 8; t++) prefab.*kinds[t] = Table("T" + std::to_string(t) + "_");
    // The rows for type 6 with subtypes 0, 0 and 3, 4 expect the same name, which shows that the
    // subtypes play no part.
    const LookupCase cases[] = {
        {0, 0, 0, 1, "T0_1"},   {6, 0, 0, 1, "T6_1"},    {6, 3, 4, 1, "T6_1"},         {7, 0, 0, 0, "T7_0"},
        {8, 0, 0, 1, "(none)"}, {-1, 0, 0, 1, "(none)"}, {6, 0, 0, 9, "(none)", true},
    };
    ExpectLookups(prefab, cases, "CONFIG : AnimalConfig.Prefab");
}

TEST(SpiritTemplates, GetPrefabChoosesFairyOrGeneral) {
    SpiritConfig::PrefabConfig prefab;
    prefab.general = Table("G");
    prefab.fairy = Table("F");
    // Type 1 selects fairy and type 0 general; any other type tried here gives nothing and no log
    // line.
    const LookupCase cases[] = {
        {1, 0, 0, 1, "F1"},     {1, 5, 5, 0, "F0"},      {0, 0, 0, 1, "G1"},
        {2, 0, 0, 1, "(none)"}, {-1, 0, 0, 1, "(none)"}, {1, 0, 0, 2, "(none)", true},
    };
    ExpectLookups(prefab, cases, "CONFIG : SpiritConfig.Prefab");
}

// The lookups hand out the template object itself, loaded through the asset registry; a
// template named in content but not (yet) there gives nothing.
TEST(ItemTemplates, GetPrefabReturnsTheTemplateObject) {
    // Declared before the engine, so it is destroyed after it and the content outlives the
    // engine's use of it.
    test::ContentDir content;
    content.Template("Food_Apple");
    // Both foods are named in the configuration, but a template is written for the apple alone.
    content.Config("ItemConfig", R"({"prefab": {"food": {"Apple": "Food_Apple", "Orange": "Food_Orange"}}})");
    engine::Engine eng;
    // Position 7 is the apple and 8 the orange. Both lookups must yield a reference, as it is
    // dereferenced at once; just Exists tells them apart.
    EXPECT_TRUE(ItemConfig::Prefab().GetPrefabRef(FoodData(7))->Exists());
    EXPECT_FALSE(ItemConfig::Prefab().GetPrefabRef(FoodData(8))->Exists());
    engine::SceneObject* apple = ItemConfig::Prefab().GetPrefab(ItemData(1, 0, 0, 7));
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->GetName(), "Food_Apple");
    // Pointer equality: the food overload and the full ids 1, 0, 0, 7 lead to one and the same
    // object, not to two copies.
    EXPECT_EQ(ItemConfig::Prefab().GetPrefab(FoodData(7)), apple);
    engine::LogCapture log;
    EXPECT_EQ(ItemConfig::Prefab().GetPrefab(FoodData(8)), nullptr);
    EXPECT_EQ(ItemConfig::Prefab().GetPrefab(FoodData(0)), nullptr);  // position 0 holds none
}

// Type 6 and a second subtype of 0 are fixed, so the tests vary the prefab id and the first
// subtype alone.
AnimalData Animal(int prefabId, int subtype = 0) {
    return AnimalData(6, subtype, 0, prefabId);
}

AnimalConfig::EvolutionConfig::LineConfig Line(std::vector<AnimalData> stages) {
    AnimalConfig::EvolutionConfig::LineConfig line;
    for (const AnimalData& a : stages) {
        // A default stage is added first and then given its animal, leaving its other fields at
        // their defaults.
        line.stages.emplace_back();
        line.stages.back().animalData = a;
    }
    return line;
}

TEST(Evolution, LinesAndStagesAreFoundInListOrder) {
    AnimalConfig::EvolutionConfig evolution;
    EXPECT_EQ(evolution.GetLineIndex(Animal(1)), -1);  // no lines
    EXPECT_EQ(evolution.GetStageIndex(Animal(1)), -1);
    // Animal 4 is stage 0 of line 0 and stage 2 of line 1.
    evolution.lines = {Line({Animal(4), Animal(5), Animal(6)}), Line({Animal(1), Animal(2), Animal(4)})};
    struct Case {
        AnimalData animal;
        int line, stage;
    };
    const Case cases[] = {
        {Animal(4), 0, 0},
        {Animal(6), 0, 2},
        {Animal(2), 1, 1},
        {Animal(1), 1, 0},
        {Animal(3), -1, -1},
        {Animal(4, 1), -1, -1},  // the subtype ids make another animal here
        {AnimalData(3, 0, 0, 4), -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animal.GetPrefabName() + " " + std::to_string(c.animal.subtypeId));
        EXPECT_EQ(evolution.GetLineIndex(c.animal), c.line);
        EXPECT_EQ(evolution.GetStageIndex(c.animal), c.stage);
    }
}

}  // namespace
}  // namespace game
