/*
 * Maps the "category" text to the enum by exact match; any other text gives CATEGORY_UNKNOWN.
 */
#include "Classes/state/Item.h"

Item::Category Item::getCategory() const {
    const std::string category = text("category");
    if (category == "mace")
        return CATEGORY_MACE;
    if (category == "sword")
        return CATEGORY_SWORD;
    if (category == "bow")
        return CATEGORY_BOW;
    return category == "special" ? CATEGORY_SPECIAL : CATEGORY_UNKNOWN;
}
