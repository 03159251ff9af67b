#pragma once

#include "Classes/state/Saturate.h"
#include "engine/core/Object.h"

/// A number of the data tree, held twice: whole-number fields read `intValue`, fractions and times `doubleValue`.
class BoxedNumber : public engine::Object {
public:
    explicit BoxedNumber(int value) : intValue(value), doubleValue(value) {}
    explicit BoxedNumber(double value) : intValue(saturate::toInt(value)), doubleValue(value) {}

    void setValue(int value) {
        intValue = value;
        doubleValue = value;
    }

    int intValue;
    double doubleValue;
};
