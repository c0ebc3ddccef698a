#pragma once

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "interface/tweens/KTweener.h"

// The value at a curve position between a motion's start and end. The position is clamped to 0..1, so a curve
// that overshoots holds the end value rather than running past it.
template <class T>
T TweenBetween(const T& aStart, const T& anEnd, float aFactor) {
    return aStart + (anEnd - aStart) * std::clamp(aFactor, 0.0f, 1.0f);
}

// The same for a record with a field table, such as a whole pose or a camera's lens, field by field.
template <class Record>
Record TweenBetweenFields(const Record& aStart, const Record& anEnd, float aFactor) {
    Record result = aStart;
    using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto aField) {
        result.*aField.pointer = TweenBetween(aStart.*aField.pointer, anEnd.*aField.pointer, aFactor);
    });
    return result;
}

// The common body of the tweens that move one value of their object from `from` to `to`. A kind keeps its
// own named fields, points at them through `Slots`, and says how the value is read from and written to its
// object; the hooks' shared rules live here: the set-up starts at `from` and ends at `to`, a curve position
// gives the value between start and end, and the play operations turn the value last applied into the
// start (playing on towards `to`) or the end (playing back from `from`). A kind whose rule differs overrides
// the hook and calls this one for the part that stays.
template <class T>
class KTweenValue : public KTweener {
public:
    DERIVED_FIELDS(KTweenValue, KTweener)

protected:
    struct Slots {
        T& from;
        T& to;
        T& start;
        T& end;
        T& value;
    };

    virtual Slots Fields() = 0;
    // The object's present value; it may remember which graphic it found.
    virtual T Read() = 0;
    // Applies `value` to the object.
    virtual void Write() = 0;

    void SetValue() override {
        const Slots slots = Fields();
        slots.value = Read();
        slots.start = slots.from;
        slots.end = slots.to;
    }
    void ChangeValue(float aFactor) override {
        const Slots slots = Fields();
        slots.value = TweenBetween(slots.start, slots.end, aFactor);
        ObjectType();
    }
    void ObjectType() override { Write(); }
    void SetStartValue() override {
        const Slots slots = Fields();
        slots.start = slots.value;
        slots.end = slots.to;
    }
    void SetEndValue() override {
        const Slots slots = Fields();
        slots.start = slots.from;
        slots.end = slots.value;
    }
};
