#pragma once

#include <vector>

#include "platform/json.h"

namespace mm {

// One of the player's ad rules, as the backend hands them out.
struct AdsSegmentDto {
  int Id = 0;
  // Interstitial (1) or RewardedVideo (2); anything else builds nothing.
  int AdType = 0;
  // In minutes.
  int CoolDown = 0;
  int LevelsAmount = 0;
  // A REWARDED_AD_SUBTYPE.
  int Subtype = 0;
  int CashAmount = 0;
  int MovesAmount = 0;
  int CardsAmount = 0;
  int DiceAmount = 0;
  int CustomizationItemAmount = 0;
  int MaxGiftId = 0;

  void Fields(JsonFields& f) {
    f("id", Id);
    f("ad_type", AdType);
    f("cool_down", CoolDown);
    f("levels_amount", LevelsAmount);
    f("subtype", Subtype);
    f("cash_amount", CashAmount);
    f("moves_amount", MovesAmount);
    f("cards_amount", CardsAmount);
    f("dice_amount", DiceAmount);
    f("customization_item_amount", CustomizationItemAmount);
    f("max_gift_id", MaxGiftId);
  }
};

// The rule is used exactly as it arrives.
using Segment = AdsSegmentDto;

struct AdsSegmentData {
  std::vector<Segment> Segments;

  void SetData(const std::vector<AdsSegmentDto>& records) { Segments = records; }
};

struct AdsSegmentDataConverter {
  static AdsSegmentData ConvertFromDto(const std::vector<AdsSegmentDto>& records) {
    return {records};
  }
  static std::vector<AdsSegmentDto> ConvertToDto(const AdsSegmentData& data) {
    return data.Segments;
  }
};

}  // namespace mm
