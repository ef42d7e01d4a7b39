#pragma once

/// The battle items. Their numbers are part of the saved keys, and the tags of their buttons.
enum ShopItem : int { ITEM_SUPPER, ITEM_FREEZE, ITEM_FLASH, ITEM_GOLD, ITEM_CURE, ITEM_SLOW };

inline constexpr int kShopItemCount = 6;
