#pragma once

// The five info tabs of the discovery book (humans, animals, spirits, special items, special
// foods) list their kind's entries in config order, boxAmountPerPage boxes a page. BookInfoTab is
// what they share whatever a box shows: the paging (BookPages) with its arrows and page text, the
// hooks that draw the current page whenever the tab becomes active, the page search of the
// Display operations, and the refusal of a page size below one. BookInfoTabOf<Kind> draws a box
// for a kind: a live preview of a discovered entry with its name, stars and the parts the kind's
// box has (lock state, gender, rarity, favourite foods, tutorial button), or the placeholder look.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "meta/BookPages.h"
#include "ui/UiObject.h"

namespace engine {
class FieldVisitor;
class SceneObject;
class Sprite;
class TextMesh;
class TouchItem;
}  // namespace engine

namespace game {

class BookInfoTab : public UiObject {
public:
    // nextUiItem, nextButton, previousUiItem, previousButton, pageText; currentPage, pageCount,
    // skipNextDraw.
    BookPages pages;
    int boxAmountPerPage = 4;
    // The five navigation references are set and a page holds at least one box (decided on
    // creation); while false the tab never draws, pages or subscribes.
    bool isInitialized = false;

    int CurrentPage() const { return pages.currentPage; }
    // What is wrong with boxAmountPerPage ("boxAmountPerPage is 0; ..."), empty when a page holds
    // at least one box.
    std::string PageSizeProblem() const;
    int PageCount() const { return pages.pageCount; }

    // Shows `page` (the first page for one below 0 or at or past the last); draws it except on
    // the first switch, made on creation, since the tab draws when it becomes active.
    void SwitchPage(int page);
    // Draws every box of the current page.
    void RefreshPage();
    void OnNextClick() { SwitchPage(pages.currentPage + 1); }
    void OnPreviousClick() { SwitchPage(pages.currentPage - 1); }

    void AwakeHook() override;
    void DisableHook() override;
    void EnableHook() override;

    // The number of boxes of one page and the number of entries of the kind's saved list.
    virtual int BoxCount() const = 0;
    virtual int RecordCount() const = 0;
    // Draws entry `entry` of the kind's list in box `box` (an entry past the list hides the box).
    virtual void DrawInfoBox(int box, int entry) = 0;

protected:
    // The paging fields under their content names, then boxAmountPerPage.
    void VisitPaging(engine::FieldVisitor& v);
    // Turns to the page holding entry `index`, drawing it when that is another page; nothing for
    // an index no page holds.
    void DisplayEntry(int index);
    // Runs on creation once the page count is known, before the first switch.
    virtual void PrepareBoxes() {}

private:
    void InitPages();
};

// What every box shows whatever its kind: the box, the preview's point, the name, the new-entry
// mark and the five stars.
struct BookBoxLook {
    engine::Ref<engine::SceneObject> boxObject;
    engine::Ref<engine::SceneObject> displayPoint;  // a transform: the object's
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::SceneObject> newIcon;
    engine::Ref<engine::SceneObject> starIcon1;
    engine::Ref<engine::SceneObject> starIcon2;
    engine::Ref<engine::SceneObject> starIcon3;
    engine::Ref<engine::SceneObject> starIcon4;
    engine::Ref<engine::SceneObject> starIcon5;

protected:
    void VisitHead(engine::FieldVisitor& v);  // boxObject, displayPoint
    void VisitStars(engine::FieldVisitor& v);
};

// The placeholder picture of an undiscovered entry, under the field name of its kind.
#define GAME_BOOK_PLACEHOLDER_ICON(Record, field)                                   \
    struct Record {                                                                \
        engine::Ref<engine::SceneObject> field;                                    \
        static constexpr std::string_view kPlaceholderField = #field;              \
        engine::Ref<engine::SceneObject>& PlaceholderIcon() { return field; }      \
    };

// The tab of one kind. Kind names the box record (InfoBox), the component a preview is read from
// (Shown), the configuration whose Data section holds the gender and rarity pictures and the
// favourite foods (Config), the saved list (Records()), the object template of an entry
// (Template(entry)) and the star count of a preview's info (StarLevel(info)). A box record's
// optional parts are drawn when it has them: strengthsText or descriptionText, lockIcon and
// unlockIcon, genderIcon, rarityLevelIcon and rarityLevelBadge, favFoodPoints, tutorialUiItem
// and tutorialButton.
template <class Kind>
class BookInfoTabOf : public BookInfoTab {
public:
    using InfoBox = typename Kind::InfoBox;
    std::vector<InfoBox> infoBoxes;

    int BoxCount() const override { return static_cast<int>(infoBoxes.size()); }
    int RecordCount() const override;
    void DrawInfoBox(int box, int entry) override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // Box `box` is about to show entry `entry`.
    virtual void NoteDrawn(int /*box*/, int /*entry*/) {}

private:
    void DrawPlaceholder(InfoBox& box);
};

}  // namespace game
