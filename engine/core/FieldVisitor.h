#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// Names of an enumeration's values, for content files and debugging dumps.
struct EnumEntry {
    std::string_view name;
    int value;
};

// Specialise for an enumeration whose values are written by name:
//   template <> struct EnumTraits<MyEnum> {
//       static constexpr std::string_view typeName = "MyEnum";
//       static std::span<const EnumEntry> Entries();
//   };
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::typeName } -> std::convertible_to<std::string_view>;
    { EnumTraits<E>::Entries() } -> std::convertible_to<std::span<const EnumEntry>>;
};

// One reference field seen through a type-erased slot: the visitor reads the target, or sets
// it (refusing an object of the wrong type).
class RefSlot {
public:
    virtual ~RefSlot() = default;
    virtual Object* Get() const = 0;
    virtual bool Set(Object* target) = 0;
    virtual const std::type_info& TargetType() const = 0;
    // Whether the object fits the field's type.
    virtual bool Accepts(Object* target) const = 0;
};

// A named asset that is not a scene object (sprite, clip, animator controller, material):
// held by name and resolved through the asset registry when used.
struct AssetName {
    std::string name;
    bool operator==(const AssetName&) const = default;
    bool Empty() const { return name.empty(); }
};

enum class AssetKind { Sprite, AudioClip, AnimatorController, Material, Other };

// The one function by which a component or record lists its editor-set fields. The same
// visit serves reading content files, copying templates (references into the copied subtree
// are remapped), and debugging dumps. A visitor that `Assigns()` writes into the fields; one
// that does not only reads them.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual bool Assigns() const = 0;

    virtual void Value(std::string_view name, bool& v) = 0;
    virtual void Value(std::string_view name, int& v) = 0;
    virtual void Value(std::string_view name, int64_t& v) = 0;
    virtual void Value(std::string_view name, float& v) = 0;
    virtual void Value(std::string_view name, double& v) = 0;
    virtual void Value(std::string_view name, std::string& v) = 0;
    virtual void Value(std::string_view name, Vector2& v) = 0;
    virtual void Value(std::string_view name, Vector3& v) = 0;
    virtual void Value(std::string_view name, Color& v) = 0;
    virtual void Value(std::string_view name, Rect& v) = 0;
    virtual void Enum(std::string_view name, int& v, std::string_view typeName,
                      std::span<const EnumEntry> entries) = 0;
    virtual void Asset(std::string_view name, AssetName& v, AssetKind kind) = 0;
    // A reference to a scene object or component: inside the same file by path, or a named
    // object template.
    virtual void Reference(std::string_view name, RefSlot& slot) = 0;

    // A nested record; its fields follow until EndRecord. False: skip the record (absent).
    virtual bool BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
    // A list: on entry `size` holds the field's current length; an assigning visitor sets it
    // to the new length. Elements follow with empty names, in order, until EndList.
    virtual bool BeginList(std::string_view name, size_t& size) = 0;
    virtual void EndList() = 0;

    // A record's own check of what it just read found a field that reads but cannot work (an
    // operation nobody offers, say). A reading visitor reports it with the file and path and
    // rejects the record; the others ignore it.
    virtual void Problem(std::string_view /*name*/, std::string_view /*message*/) {}
    // Whether references have been resolved by the time the visit reaches them (a reader's
    // reference pass, or a copy), so a record may check what they point at.
    virtual bool ResolvesReferences() const { return false; }
};

template <class T>
class TypedRefSlot final : public RefSlot {
public:
    explicit TypedRefSlot(Ref<T>& r) : ref(r) {}
    Object* Get() const override { return ref.Get(); }
    bool Set(Object* target) override {
        if (target == nullptr) {
            ref.Reset();
            return true;
        }
        T* t = dynamic_cast<T*>(target);
        if (t == nullptr) return false;
        ref.Reset(t);
        return true;
    }
    const std::type_info& TargetType() const override { return typeid(T); }
    bool Accepts(Object* target) const override { return target == nullptr || dynamic_cast<T*>(target); }

private:
    Ref<T>& ref;
};

template <class T>
concept VisitableRecord = requires(T& t, FieldVisitor& v) { t.VisitFields(v); };

template <class T>
void Visit(FieldVisitor& v, std::string_view name, T& field);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
}  // namespace detail

// Visits one field of any supported type: values, enums (by name when they have traits),
// lists, nested records (anything with a VisitFields member) and references.
template <class T>
void Visit(FieldVisitor& v, std::string_view name, T& field) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color> ||
                  std::is_same_v<T, Rect>) {
        v.Value(name, field);
    } else if constexpr (std::is_enum_v<T>) {
        int i = static_cast<int>(field);
        if constexpr (NamedEnum<T>) {
            v.Enum(name, i, EnumTraits<T>::typeName, EnumTraits<T>::Entries());
        } else {
            v.Enum(name, i, {}, {});
        }
        if (v.Assigns()) field = static_cast<T>(i);
    } else if constexpr (std::is_same_v<T, AssetName>) {
        v.Asset(name, field, AssetKind::Other);
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = std::remove_reference_t<decltype(*field.Get())>;
        TypedRefSlot<Target> slot(field);
        v.Reference(name, slot);
    } else if constexpr (detail::IsVector<T>::value) {
        size_t size = field.size();
        if (!v.BeginList(name, size)) return;
        if (v.Assigns()) field.resize(size);
        for (size_t i = 0; i < field.size(); i++) {
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                bool b = field[i];
                Visit(v, std::string_view{}, b);
                field[i] = b;
            } else {
                Visit(v, std::string_view{}, field[i]);
            }
        }
        v.EndList();
    } else if constexpr (VisitableRecord<T>) {
        if (!v.BeginRecord(name)) return;
        field.VisitFields(v);
        v.EndRecord();
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be visited");
    }
}

// An asset field of a known kind (sprite, clip, controller).
inline void VisitAsset(FieldVisitor& v, std::string_view name, AssetName& field, AssetKind kind) {
    v.Asset(name, field, kind);
}

}  // namespace engine
