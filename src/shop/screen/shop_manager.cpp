#include "shop/screen/shop_manager.h"

#include "shop/screen/shop_stall.h"

namespace mm {

void ShopManager::BuildIllustration(Node& stage) { stage.Add<ShopStall>(); }

}  // namespace mm
