#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "foundation/data/RecordBinding.h"

struct Material;
class SceneObject;
struct ComponentClass;

// The small helpers that every part of the game shares.
class Utils {
public:
    // Data files

    // Sets each field that has a key of its name, and returns the record. A value of the wrong kind raises an
    // error and leaves the later fields as they were.
    template <class Record>
    static Record ParseDictionaryToClass(const Dictionary& aDictionary, Record&& aClass) {
        RecordBinding::Bind(aDictionary, aClass);
        return std::forward<Record>(aClass);
    }
    // Reads the dictionary once for each class and name; later calls get the fields of that first binding.
    template <class Record>
    static Record ParseDictionaryToClass(const Dictionary& aDictionary, std::string_view aReferenceName,
                                         Record&& aClass) {
        RecordBinding::BindCached(aDictionary, aReferenceName, aClass);
        return std::forward<Record>(aClass);
    }

    static Vector3 VectorFromList(const DicEntry::List& aList);
    static Vector3 Vector3FromList(const DicEntry::List& aList) { return VectorFromList(aList); }
    static Vector2 Vector2FromList(const DicEntry::List& aList);
    // Floats count from 0 to 1 and whole numbers from 0 to 255.
    static Color ColorFromList(const DicEntry::List& aList);

    // Stored records

    template <class Record>
    static Record GetObject() {
        return Record{};
    }
    // From the preference of that key, else from the text resource "data/" + key. What cannot be read keeps
    // its default. Nothing is enciphered, so the flag has no effect.
    template <class Record>
    static Record LoadJSON(std::string_view aPathAndFileName, bool /*aDecrypt*/ = true) {
        Record record = GetObject<Record>();
        LoadRecord(aPathAndFileName, TypeOf<Record>(), &record);
        return record;
    }
    // The flag only chooses the compact form over the indented one. False when nothing reached the disk.
    template <class Record>
    static bool SaveJSON(std::string_view aPathAndFileName, const Record& anInstance, bool anEncrypt = true) {
        return SaveRecord(aPathAndFileName, TypeOf<Record>(), &anInstance, anEncrypt);
    }
    // Whether the latest LoadJSON found any text.
    static inline bool lastJSONLoadFileExisted = true;

    // Makes the folder and those above it; a failure is logged, not raised.
    static void CheckAndCreateDirectory(const std::string& aFullPath);
    // The settings owner calls this after each load and store; records need no refresh here, so it does
    // nothing.
    static void UpdateAllProperties(const void* /*anObject*/) {}

    // Components and holders

    // None when no component class has that name.
    static const ComponentClass* GetType(std::string_view aComponent);
    // The active object of that name, or a new empty one.
    static Handle<SceneObject> FindOrCreate(std::string_view aName);
    // Adds a component of that class to the holder "_" + class name, which is made when there is none.
    static Handle<SceneObject> CreateManagerObject(std::string_view aManagerClassName);
    static void ShowSystemInfo();

    // Scene searches, which take in inactive objects too

    // A descendant: last child first, and each child's descendants before the child itself.
    static Handle<SceneObject> FindChild(Handle<SceneObject> anObject, std::string_view aName);
    // A direct child, last first.
    static Handle<SceneObject> FindChildSimple(Handle<SceneObject> anObject, std::string_view aName);
    static Handle<SceneObject> FindChildAbsolute(Handle<SceneObject> anObject,
                                                 const std::vector<std::string>& aNameList);
    // These two begin with the object itself and go on from its first child.
    static Handle<SceneObject> Search(Handle<SceneObject> target, std::string_view name);
    static Handle<SceneObject> FindChildByNameContains(Handle<SceneObject> anObject,
                                                       std::string_view aContainsString);
    static Handle<SceneObject> FindTopParentInCurrentLayer(Handle<SceneObject> anObject, int aLayer);
    // The nearest with the tag, else the object itself.
    static Handle<SceneObject> FindTopParentWithTag(Handle<SceneObject> anObject, std::string_view aTag);

    // Scene searches among active objects

    static Asset<Material> FindMaterialInChildren(Handle<SceneObject> anObject,
                                                  std::string_view aMaterialName);
    static std::optional<std::vector<Handle<SceneObject>>> FindSceneObjectsWithLayer(int aLayer);
    static Handle<SceneObject> GetParentBelow(Vector3 aPosition);

    // Curves and geometry

    static float StandardSCurve(float x) { return (3.0f - 2.0f * x) * x * x; }
    static float StandardSCurveInverseY(float x) { return 1.0f - StandardSCurve(x); }
    static float StandardParabole(float x) { return x * x; }
    static float StandardParaboleInverseY(float x) { return 1.0f - (x - 1.0f) * (x - 1.0f); }

    // `lineVec` has unit length.
    static Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
    static Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
    // 0 on the segment, 1 at or beyond its first end, 2 beyond its second.
    static int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
    // The first line is a segment, the second is endless.
    static bool LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1,
                                     Vector3 linePoint2, Vector3 lineVec2);
    // Positive to the right.
    static float LeftRight(Vector3 aForward, Vector3 aDirection, Vector3 anUp);
    static float SphereRadiusAtHeight(float sphereRadius, float height);
    // Points on the upper half of a sphere around `aCenter`.
    static std::vector<Vector3> PointCloudSphere(float aRadius, Vector3 aCenter, int aDetail);

    // From 0 to 1 in steps of 0.01, both ends included.
    static float RandomPercentage();
    // Game time; releasing the space key ends it early.
    static Routine WaitForSecondsSkippable(float aDelaySeconds);

private:
    static void LoadRecord(std::string_view aKey, const TypeInfo& aType, void* aRecord);
    static bool SaveRecord(std::string_view aKey, const TypeInfo& aType, const void* aRecord, bool aCompact);
};
