/*
 * Builds the table that ties the names used for tasks and shared variables to the C++ classes
 * behind them. The function fills a local registry, tasks first and variable types last, and
 * returns it, so it keeps no state between calls. Names are string literals equal to the class
 * names; the compiler does not compare the two, so a new or renamed task needs its line here kept
 * in step by hand.
 */
#include "bots/BotTaskRegistry.h"

#include "bots/BaseTasks.h"
#include "bots/ConditionTasks.h"
#include "bots/FilterTasks.h"
#include "bots/SpyTasks.h"
#include "bots/SubBehaviorExecutor.h"

namespace pk {

bt::TaskRegistry MakeBotTaskRegistry() {
    bt::TaskRegistry registry;
    // The template argument picks the class and the string is the name it is registered under. A
    // typing slip in the string still compiles and would show only when the name is looked up.
    registry.RegisterTask<LegalSuit>("LegalSuit");
    registry.RegisterTask<ResetCards>("ResetCards");
    registry.RegisterTask<ForceSuit>("ForceSuit");
    registry.RegisterTask<IsSuit>("IsSuit");
    registry.RegisterTask<IsNotSuit>("IsNotSuit");
    // BehaviorCommon has static methods of these two names as well; what is registered here are
    // the task classes.
    registry.RegisterTask<MaxRankCard>("MaxRankCard");
    registry.RegisterTask<MinRankCard>("MinRankCard");
    registry.RegisterTask<FirstClassCard>("FirstClassCard");
    registry.RegisterTask<HeadRank>("HeadRank");
    registry.RegisterTask<BiggerThanTrick>("BiggerThanTrick");
    registry.RegisterTask<BiggerThanRank>("BiggerThanRank");
    registry.RegisterTask<LessThanTrick>("LessThanTrick");
    registry.RegisterTask<LessThanRank>("LessThanRank");
    registry.RegisterTask<PrefGreatThanRank>("PrefGreatThanRank");
    registry.RegisterTask<PrefLessThanRank>("PrefLessThanRank");
    registry.RegisterTask<TrickBiggestNeighbour>("TrickBiggestNeighbour");
    registry.RegisterTask<TrickSuitBiggestCardSmallThanOtherMin>("TrickSuitBiggestCardSmallThanOtherMin");
    registry.RegisterTask<MinSuitNum>("MinSuitNum");
    registry.RegisterTask<MaxSuitNumRate>("MaxSuitNumRate");
    registry.RegisterTask<MinSuitNumRate>("MinSuitNumRate");
    registry.RegisterTask<NotOppoNoneSuit>("NotOppoNoneSuit");
    registry.RegisterTask<LonelySuitCard>("LonelySuitCard");
    registry.RegisterTask<NotKingCard>("NotKingCard");
    registry.RegisterTask<TeamFirstClassSuit>("TeamFirstClassSuit");
    registry.RegisterTask<TeamRestSpades>("TeamRestSpades");
    registry.RegisterTask<TeamEachMinSuit>("TeamEachMinSuit");
    registry.RegisterTask<TeamTotalMinSuit>("TeamTotalMinSuit");
    // The condition tasks start here and run to IsTrickBiggestTeamKingClass, in the order in which
    // their header declares them, which makes a forgotten one easy to spot.
    registry.RegisterTask<HasBiggerThanTrick>("HasBiggerThanTrick");
    registry.RegisterTask<HasSameSuitOfTrick>("HasSameSuitOfTrick");
    registry.RegisterTask<HasTrickSuitBiggerThanSelf>("HasTrickSuitBiggerThanSelf");
    registry.RegisterTask<HasTrickSuitFirstClass>("HasTrickSuitFirstClass");
    registry.RegisterTask<CheckHasSuit>("CheckHasSuit");
    registry.RegisterTask<CheckHasRestSpades>("CheckHasRestSpades");
    // Looks at one seat; CheckTeamKingClassCardNotEnough further down weighs the pair together.
    // The names are close, so check which one a tree means before changing either.
    registry.RegisterTask<CheckKingClassCardNotEnough>("CheckKingClassCardNotEnough");
    registry.RegisterTask<CheckTrickBiggestSuit>("CheckTrickBiggestSuit");
    registry.RegisterTask<IsTrickBiggestFirstClass>("IsTrickBiggestFirstClass");
    registry.RegisterTask<TrickBiggestRankCompare>("TrickBiggestRankCompare");
    registry.RegisterTask<CheckSpadeTrick>("CheckSpadeTrick");
    registry.RegisterTask<CheckPosition>("CheckPosition");
    registry.RegisterTask<FirstTurnFirstPlay>("FirstTurnFirstPlay");
    registry.RegisterTask<IsTrickBiggestEnemy>("IsTrickBiggestEnemy");
    registry.RegisterTask<CheckBid>("CheckBid");
    // CheckNil and CheckOnlyNil take the same `type` numbers but ask SpadeGame different
    // questions, so they are not interchangeable.
    registry.RegisterTask<CheckNil>("CheckNil");
    registry.RegisterTask<CheckOnlyNil>("CheckOnlyNil");
    registry.RegisterTask<CheckNilPos>("CheckNilPos");
    registry.RegisterTask<CurMaxNilMatch>("CurMaxNilMatch");
    registry.RegisterTask<CheckMustLose>("CheckMustLose");
    registry.RegisterTask<CheckTeamKingClassCardNotEnough>("CheckTeamKingClassCardNotEnough");
    registry.RegisterTask<IsKingClassOverNeed>("IsKingClassOverNeed");
    registry.RegisterTask<IsTrickBiggestTeamKingClass>("IsTrickBiggestTeamKingClass");
    registry.RegisterTask<OtherPlayerFirstClassCard>("OtherPlayerFirstClassCard");
    registry.RegisterTask<SpyBlankSuit>("SpyBlankSuit");
    registry.RegisterTask<SpyMaxCard>("SpyMaxCard");
    registry.RegisterTask<SpyMinCard>("SpyMinCard");
    registry.RegisterTask<BiggerThanSpied>("BiggerThanSpied");
    registry.RegisterTask<LessThanSpied>("LessThanSpied");
    registry.RegisterTask<UseSpiedSuit>("UseSpiedSuit");
    registry.RegisterTask<RandomAvailableCard>("RandomAvailableCard");
    registry.RegisterTask<SubBehaviorExecutor>("SubBehaviorExecutor");
    // Variable types go in through a separate call from tasks, so a new shared type belongs in
    // this group.
    registry.RegisterVariable<SharedPlayer>("SharedPlayer");
    registry.RegisterVariable<SharedCards>("SharedCards");
    registry.RegisterVariable<SharedSuits>("SharedSuits");
    return registry;
}

}  // namespace pk
