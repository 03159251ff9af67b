/*
 * Gives named, typed access to the fields of one item row. Each getter looks its key up through
 * Record when called, so the class adds no state of its own and the key strings here must match
 * those in the game data. Only the category needs more than a lookup.
 */
#pragma once

#include "Classes/state/Record.h"

/// A piece of equipment or a consumable.
class Item : public Record {
public:
    using Record::Record;

    // The known categories count up from 0, from mace at 0 to special at 3, and -1 stays outside
    // that range.
    enum Category { CATEGORY_UNKNOWN = -1, CATEGORY_MACE, CATEGORY_SWORD, CATEGORY_BOW, CATEGORY_SPECIAL };

    // The file name follows from the uid, so "i1" has the image "i1.png".
    std::string getImagePath() const { return getUid() + ".png"; }
    bool isEventItem() const { return flag("event"); }
    int getCost() const { return number("gold"); }
    int getRequiredLevel() const { return number("lev"); }
    /// The units that one purchase gives.
    int getCount() const { return number("count"); }

    int getAttackDamage() const { return number("attack"); }
    int getCriticalChance() const { return number("critical_prob"); }
    /// Critical damage in percent of the attack.
    int getCriticalRatio() const { return number("critical_damage"); }
    Category getCategory() const;
    // A number read from "type", independent of the category text.
    int getWeaponType() const { return number("type"); }

    std::string getBasicEffectPrefix() const { return text("basic_effect"); }
    std::string getBasicEffectType() const { return text("basic_effect_type"); }
    int getBasicEffectFrames() const { return number("basic_effect_frame"); }
    std::string getBasicSound() const { return text("basic_sound"); }

    std::string getCriticalEffectPrefix() const { return text("critical_effect"); }
    std::string getCriticalEffectType() const { return text("critical_effect_type"); }
    int getCriticalEffectFrames() const { return number("critical_effect_frame"); }
    std::string getCriticalSound() const { return text("critical_sound"); }
};
