/*
 * Names the clips' content ids as constants, so that a misspelt name fails to compile, where a
 * misspelt string would only fail when the clip is loaded. Each is an inline constexpr array, one
 * object shared by every source file that includes it, and converts to the std::string that
 * AudioCollection::Play takes. The text is what has to match the catalogue; the constant's own
 * name can change freely as long as its uses change with it.
 */
#pragma once

// The content ids of the clips in data/content_catalogue.json.
namespace mm::GlobalSoundsId {

// The one id whose text differs from its constant: look for "tap" in the catalogue, not
// "GenericTap". The others repeat their constant's name exactly, capitals included.
inline constexpr char GenericTap[] = "tap";
inline constexpr char LockedTap[] = "LockedTap";
inline constexpr char PurchaseTap[] = "PurchaseTap";
inline constexpr char PopupOpen[] = "PopupOpen";
inline constexpr char CardsTap[] = "CardsTap";
inline constexpr char CardsRelease[] = "CardsRelease";
inline constexpr char NewGameOneCard[] = "NewGameOneCard";
inline constexpr char NewGameFourCards[] = "NewGameFourCards";
inline constexpr char GenericButton[] = "GenericButton";
inline constexpr char MenuClick[] = "MenuClick";
inline constexpr char GamesHudInit[] = "GamesHudInit";
inline constexpr char InviteSent[] = "InviteSent";
inline constexpr char LivePartyLoop[] = "LivePartyLoop";
inline constexpr char NewFansOne[] = "NewFansOne";
inline constexpr char NewFansTwo[] = "NewFansTwo";
inline constexpr char OneRankUp[] = "OneRankUp";
inline constexpr char RanksUp[] = "RanksUp";
inline constexpr char SpeedupBoost[] = "SpeedupBoost";
inline constexpr char SquadMemberBoost[] = "SquadMemberBoost";
inline constexpr char StarParty[] = "StarParty";
inline constexpr char WeekOver[] = "WeekOver";
// A separate id from GenericTap and GenericButton, whose texts are "tap" and "GenericButton".
inline constexpr char Generic[] = "Generic";
inline constexpr char Cash[] = "Cash";
inline constexpr char Star[] = "Star";
inline constexpr char DiscoBall[] = "DiscoBall";
inline constexpr char OneMultiplier[] = "OneMultiplier";
inline constexpr char TwoMultiplier[] = "TwoMultiplier";
inline constexpr char FailAppear[] = "FailAppear";
inline constexpr char FailDisappear[] = "FailDisappear";
inline constexpr char CurtainOpen[] = "CurtainOpen";
inline constexpr char CurtainClose[] = "CurtainClose";
inline constexpr char CashAppear[] = "CashAppear";
inline constexpr char CashFlying[] = "CashFlying";
inline constexpr char CashHit[] = "CashHit";
inline constexpr char BoosterAppear[] = "BoosterAppear";
inline constexpr char BoosterFlying[] = "BoosterFlying";
inline constexpr char BoosterHit[] = "BoosterHit";
inline constexpr char PackAppear[] = "PackAppear";
inline constexpr char PackFlying[] = "PackFlying";
inline constexpr char PackHit[] = "PackHit";
inline constexpr char DeckShuffle[] = "DeckShuffle";
inline constexpr char CardCollect[] = "CardCollect";
inline constexpr char ClaimGift[] = "ClaimGift";
inline constexpr char StateTransition[] = "StateTransition";
inline constexpr char ReadyState[] = "ReadyState";
inline constexpr char RunningState[] = "RunningState";
inline constexpr char WinState[] = "WinState";
inline constexpr char FailState[] = "FailState";
inline constexpr char TimesUpTransition[] = "TimesUpTransition";
inline constexpr char PopupDisappear[] = "PopupDisappear";
inline constexpr char ChallengeCompleted[] = "ChallengeCompleted";
inline constexpr char ChallengeFailed[] = "ChallengeFailed";
inline constexpr char UnlockAnimation[] = "UnlockAnimation";
inline constexpr char RewardAnimation[] = "RewardAnimation";
inline constexpr char CloseAnimation[] = "CloseAnimation";
inline constexpr char HitAnimation[] = "HitAnimation";
inline constexpr char SelectDeck[] = "SelectDeck";

}  // namespace mm::GlobalSoundsId
