"""The long lists of the game data, grown from the few parameters of balance.json."""


def tidy(value):
    """Rounds to two leading digits, as a price tag would."""
    whole = round(value)
    return round(whole, min(0, 2 - len(str(whole))))


def levels(curve):
    rows = [{"exp_next": round(curve["first_exp"] * level ** curve["exp_power"] / 10) * 10,
             "stamina": min(curve["first_stamina"] + curve["stamina_per_level"] * (level - 1), curve["most_stamina"])}
            for level in range(1, curve["count"] + 1)]
    # There is no row after the last, so nobody may ever complete it.
    rows[-1]["exp_next"] = curve.numbers("last_exp", least=10**9)["last_exp"]
    return rows


def food(curve, top_level):
    """What one feeding costs at each monster level. A cost of 0 would make a monster unfeedable."""
    curve.require(curve["first"] >= 1 and curve["growth"] >= 1, "a feeding must cost food at every level")
    return [tidy(curve["first"] * curve["growth"] ** step) for step in range(top_level)]


def scale(curve, top_level):
    """A monster's display size in percent at each of its levels."""
    span = curve["last"] - curve["first"]
    sizes = (round(curve["first"] + span * step / max(top_level - 1, 1)) for step in range(top_level))
    return [{"w": size, "h": size} for size in sizes]
