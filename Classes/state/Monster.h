#pragma once

#include "Classes/state/Record.h"

/// A monster of the collection.
class Monster : public Record {
public:
    using Record::Record;

    std::string getStage() const { return text("stage"); }
    int getCollectionNumber() const { return number("collection_number"); }
    /// "R" rare, "L" legend, anything else normal.
    std::string getGrade() const { return text("grade"); }
    bool isEvolved() const { return flag("is_evolved"); }
    /// The uid of the evolved form, or "None".
    std::string getEvolutionResult() const { return text("evolution_result"); }
    int getEvolutionPrice() const { return number("evolution_price"); }
    int getMaxLevel() const { return number("max_lev"); }
    int getHeight() const { return number("height"); }
    int getWeight() const { return number("weight"); }
    int getSellprice() const { return number("sell_price"); }

    // Stats at level 1, and their growth per level in percent
    int getHp() const { return number("hp"); }
    int getMp() const { return number("mp"); }
    int getAttack() const { return number("attack"); }
    int getDefense() const { return number("defense"); }
    int getGrowthFactor() const { return number("grow_mul"); }
    /// What a level-1 stat has grown to at the given level.
    int statAtLevel(int base, int level) const;

    std::string getSkillName() const { return localized("skill_name"); }
    int getSkillChance() const { return number("skill_prob"); }
    int getSkillDamage() const { return number("skill_damage"); }
    int getCropScale() const { return number("skill_crop_scale"); }
    int getCropPos() const { return number("skill_crop_y"); }

    std::string getMention_first() const { return localized("first_mention"); }
    std::string getMention_day() const { return localized("day_mention"); }
    std::string getMention_night() const { return localized("night_mention"); }

    /// One entry of "w" and "h" percentages for each level.
    engine::Array* getScaleFactor() const { return list("scale"); }
    std::string getImagePath_icon() const { return getUid() + "_i.png"; }
    std::string getImagePath_icon_hidden() const { return getUid() + "_s.png"; }
    std::string getImagePath_detail() const { return getUid() + ".png"; }
};
