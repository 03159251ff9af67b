#pragma once

#include "Classes/state/Record.h"

/// An enemy of the dungeons. Chances, and damages other than the basic one, are percentages.
class DungeonMonster : public Record {
public:
    using Record::Record;

    std::string getSpriteName() const { return text("sprite"); }
    int getHp() const { return number("hp"); }
    /// Seconds between two attacks.
    int getCoolTime() const { return number("attack_cooling_time"); }

    int getBasicDamage() const { return number("attack"); }
    std::string getBasicEffect() const { return text("basic_effect"); }
    std::string getBasicSound() const { return text("basic_sound"); }

    int getCritChance() const { return number("critical_prob"); }
    int getCritDamage() const { return number("critical_damage"); }
    std::string getCritEffect() const { return text("critical_effect"); }
    std::string getCritSound() const { return text("critical_sound"); }

    std::string getSkillName() const { return localized("skill_name"); }
    int getSkillChance() const { return number("skill_prob"); }
    int getSkillDamage() const { return number("skill_damage"); }
    std::string getSkillEffect() const { return text("skill_effect"); }
    std::string getSkillSound() const { return text("skill_sound"); }
    int getCropScale() const { return number("skill_crop_scale"); }
    int getCropPos() const { return number("skill_crop_y"); }

    int getRewardGold() const { return number("reward_gold"); }
    /// Draws the uid of the monster won; the empty text when the draw wins none.
    std::string getRewardMonster() const;
};
