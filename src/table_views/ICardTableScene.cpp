/*
 * Checks a card by its Id against the lesson's target, and blocks nothing unless the scripted
 * deal, scene and guidance are all present.
 */
#include "table_views/ICardTableScene.h"

#include "model/Game.h"

namespace pk {

bool GuideBlocksCard(const Card& card) {
    const Game* game = Game::Instance();
    ICardTableScene* scene = ICardTableScene::Instance();
    if (!game || !game->isTutorialDeal_2 || !scene || !scene->Guidance()) return false;
    const ICardGuidance& guide = *scene->Guidance();
    if (!guide.GuideSpadeAttacking() && !guide.GuideMinDefending()) return false;
    const CardPtr target = scene->GuideTargetCard();
    // A pointer without a target blocks every card.
    return !target || target->Id() != card.Id();
}

}  // namespace pk
