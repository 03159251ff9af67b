"""Every sound file, and the last step that gives each its level."""
from functools import partial

import numpy as np

from sound import impacts, jingles, music, voices
from sound.waves import RATE, fade, loudness

# Decibels. What is heard on every tap stays below what is heard now and then.
MUSIC, EVENT, FREQUENT, FAINT = -20, -15, -18, -23

KNEE, CEILING = 0.55, 0.8  # the encoder overshoots a little
SILENCE = 0.001
MUFFLED = 0.7  # the weapons' pitch while a skill plays over them

TRACKS = {
    "bgm_night.mp3": music.night,
    "bgm_explore.mp3": music.explore,
    "bgm_normal.mp3": music.normal,
    "bgm_rare.mp3": music.rare,
}

EFFECTS = {
    "effect_bow.mp3": (impacts.bow, FREQUENT),
    "effect_sword.mp3": (impacts.sword, FREQUENT),
    "effect_mace.mp3": (impacts.mace, FREQUENT),
    "effect_bow_low.mp3": (partial(impacts.bow, MUFFLED), FAINT),
    "effect_sword_low.mp3": (partial(impacts.sword, MUFFLED), FAINT),
    "effect_mace_low.mp3": (partial(impacts.mace, MUFFLED), FAINT),
    "effect_critical_200.mp3": (impacts.critical, EVENT),
    "effect_dagger.mp3": (impacts.dagger, EVENT),
    "effect_crack_rare.mp3": (impacts.crack, EVENT),
    "effect_footstep.mp3": (impacts.footsteps, FAINT),
    "effect_heartbeat.mp3": (impacts.heartbeat, FREQUENT),
    "effect_warning.mp3": (impacts.warning, EVENT),
    "effect_equip.mp3": (impacts.equip, FREQUENT),
    "effect_shuffle.mp3": (impacts.shuffle, FAINT),
    "1.wav": (impacts.text_tick, FAINT - 5),

    "effect_dungeon_ememy_attack.mp3": (impacts.enemy_attack, FREQUENT),
    "effect_dungeon_skill_casting_user.mp3": (impacts.team_casting, EVENT),
    "effect_dungeon_skill_damage_user.mp3": (impacts.team_damage, EVENT),
    "effect_dungeon_skill_casting_enemy.mp3": (impacts.enemy_casting, EVENT),
    "effect_dungeon_skill_damage_enemy.mp3": (impacts.enemy_damage, EVENT),
    "effect_dungeon_enemy.mp3": (jingles.enemy_appears, EVENT),
    "effect_dungeon_potion.mp3": (jingles.potion, FREQUENT),
    "effect_dungeon_reward_gold.mp3": (jingles.gold_reward, EVENT),
    "effect_dungeon_clear.mp3": (jingles.dungeon_clear, EVENT),
    "effect_dungeon_gameover.mp3": (jingles.game_over, EVENT),

    "effect_coin.mp3": (jingles.coin, FREQUENT),
    "effect_coin_fever2.mp3": (jingles.fever_coin, FAINT),
    "effect_buy.mp3": (jingles.buy, EVENT),
    "effect_fever.mp3": (jingles.fever, EVENT),
    "effect_levelup.mp3": (jingles.level_up, EVENT),
    "effect_intro.mp3": (jingles.intro, EVENT),
    "effect_evolution.mp3": (jingles.evolution, EVENT),
    "effect_card_normal.mp3": (jingles.card_normal, EVENT),
    "effect_card_rare.mp3": (jingles.card_rare, EVENT),
    "effect_card_bad.mp3": (jingles.card_bad, EVENT),

    # No words are spoken: the "_en" announcements are other turns of the same tunes.
    "effect_monsterfound.mp3": (partial(jingles.egg_found, "D5 G5 B5 D6:4"), EVENT),
    "effect_monsterfound_en.mp3": (partial(jingles.egg_found, "G5 D5 B5 D6:4"), EVENT),
    "effect_raremonster.mp3": (partial(jingles.rare_found, "F5 Bb5 G5 C6 D6:7"), EVENT),
    "effect_raremonster_en.mp3": (partial(jingles.rare_found, "Bb5 F5 C6 G5 D6:7"), EVENT),
    "effect_adfound.mp3": (partial(jingles.gift_found, "A5 C#6 B5 E6:3"), EVENT),
    "effect_adfound_en.mp3": (partial(jingles.gift_found, "E5 A5 C#6 E6:3"), EVENT),

    "effect_monster_capture.mp3": (jingles.capture, EVENT),
    "effect_monster_levelup.mp3": (jingles.monster_level_up, EVENT),
    "effect_monster_feed.mp3": (voices.munch, FREQUENT),
    "monster1.mp3": (voices.chirp, EVENT),
    "monster2.mp3": (voices.mew, EVENT),
    "monster3.mp3": (voices.purr, EVENT),
    "monster4.mp3": (voices.giggle, EVENT),
}

SOUNDS = [*TRACKS, *EFFECTS]


def render(name):
    """The samples, one row to a channel."""
    if name in TRACKS:
        return _master(TRACKS[name](), MUSIC, 10.0)
    make, level = EFFECTS[name]
    samples = _master(make()[np.newaxis], level, 0.2)
    end = np.flatnonzero(np.abs(samples[0]) > SILENCE)[-1]
    return fade(samples[:, :end + RATE // 200], 0.0005, 0.005)


def _master(samples, level, seconds):
    samples = samples * 10 ** ((level - loudness(samples, seconds)) / 20)
    room = CEILING - KNEE
    softened = np.sign(samples) * (KNEE + room * np.tanh((np.abs(samples) - KNEE) / room))
    return np.where(np.abs(samples) > KNEE, softened, samples)
