/*
 * Picks and carries out an answer to the opponent's current move, using timings and boxes learned
 * earlier. FindOpening estimates how many ticks are left, Beats tests each known move against
 * that, and AIFindCounters collects the ones that fit. AIUseMove then takes the stance the chosen
 * move needs and issues its command once.
 */
#include "game/ai/counters.h"

#include <span>

#include "game/ai/hands.h"
#include "game/ai/knowledge.h"

namespace {

// An animation's boxes, or a learned rectangle in their place.
class Boxes {
public:
    explicit Boxes(ClsnBoxes current) : current_(current) {}

    void Prefer(const AIBox* box) {
        if (box && AIBoxIsSet(*box)) learned_ = AIBoxToClsn(*box);
    }

    // With a learned box, the result points into this object, which must outlive its use.
    ClsnBoxes Get() const { return learned_ ? ClsnBoxes(&*learned_, 1) : current_; }

private:
    ClsnBoxes current_;
    std::optional<ClsnBox> learned_;
};

// The time in which a counter has to come out.
struct Opening {
    float ticks;
    bool interrupts;  // before the watched attack, rather than after it
};

// With an attack that starts at 12 on average, 5 ticks watched leave 7 to interrupt it. Later the
// time runs to the opponent regaining control: 35 less 20 watched leaves 15. A mean of 0 gives no
// opening.
std::optional<Opening> FindOpening(const Player& player) {
    const auto elapsed = static_cast<float>(player.aiWatchTicks);
    const float attackStart = player.aiMove.attackStart.ticks.mean;
    if (elapsed < attackStart) return Opening{attackStart - elapsed, true};

    const float ctrlBack = player.aiMove.ctrlBack[player.aiWatched->aiRecWork.outcome].ticks.mean;
    if (ctrlBack == 0) return std::nullopt;
    return Opening{ctrlBack - elapsed, false};
}

bool Beats(const AIMove& own, Player& player, const Opening& opening) {
    const AIMove& watched = player.aiMove;
    // The move has to start strictly sooner: an opening of 7 ticks rules out one that starts at 7.
    if (opening.ticks <= own.attackStart.ticks.mean) return false;
    if (opening.interrupts && HitAttrMatches(own.attr, watched.reversalAttr)) return false;
    // A reversal needs an attack to catch, so it must be used beforehand, last until the attack
    // starts and match its attribute.
    if (own.reversalAttr != 0) {
        const bool lasts = own.attackEnd[kAIWhiffed].ticks.mean >= opening.ticks;
        const bool catches = HitAttrMatches(watched.attr, own.reversalAttr);
        if (!opening.interrupts || !lasts || !catches) return false;
    }
    return AIBoxWouldHit(*player.aiWatched, player, own);
}

// Keeps the present stance if the move is known from it, otherwise takes that of the first
// situation.
int StanceFor(const AIMove& move, StateType present) {
    for (const AISituation& situation : std::span(move.situations).first(move.situationCount)) {
        if (situation.stateType == static_cast<int>(present)) return situation.stateType;
    }
    return move.situations[0].stateType;
}

void TakeStance(Player& player, StateType stance) {
    switch (stance) {
        case StateType::Standing: AIRelease(player, {kBtnUp, kBtnDown}); break;
        case StateType::Crouching:
            AIRelease(player, {kBtnUp});
            AIPress(player, {kBtnDown});
            break;
        case StateType::Air:
            AIRelease(player, {kBtnDown});
            AIPress(player, {kBtnUp});
            break;
        default: break;
    }
}

}  // namespace

bool AIBoxWouldHit(Player& defender, const Player& attacker, const AIMove& attack) {
    if (!defender.anim.elem || !attacker.anim.elem) return false;

    // In the middle of a move, the defender is taken to be wherever its own attack reaches.
    Boxes body(AnimGetClsn2(defender.anim));
    if (defender.aiCurMove) body.Prefer(&defender.aiCurMove->attackBox);
    // A later Prefer replaces an earlier one, so the basic box, when set, wins over the attack
    // box, and both win over the animation's boxes.
    body.Prefer(AIBasicBox(defender));
    Boxes reach(AnimGetClsn1(attacker.anim));
    reach.Prefer(&attack.attackBox);

    const Vec2i offset{FloatToInt(attacker.posX - defender.posX),
                       FloatToInt(attacker.posY - defender.posY)};
    return ClsnOverlap(body.Get(), reach.Get(), offset, defender.facing < 0, attacker.facing < 0);
}

AICandidates AIFindCounters(Player& player) {
    const Array<AIMove>* moves = AIMoveList(player, player.stateType);
    const std::optional<Opening> opening = FindOpening(player);
    if (!moves || !opening || !player.ctrl) return {};

    AICandidates found;
    for (const AIMove& move : *moves) {
        // Stops when the result is full, so moves early in the list take precedence.
        if (found.count == std::ssize(found.moves)) break;
        if (Beats(move, player, *opening)) found.moves[found.count++] = &move;
    }
    return found;
}

bool AIUseMove(Player& player) {
    const AIMove& move = *player.aiStanceMove;
    if (player.aiStateTicks == 0) player.aiStanceType = StanceFor(move, player.stateType);

    if (!player.aiStanceIssued) {
        constexpr int kPatience = 4;
        const auto stance = static_cast<StateType>(player.aiStanceType);
        if (stance != player.stateType) TakeStance(player, stance);
        // If the stance isn't reached, the command goes out anyway once more than kPatience ticks
        // have passed, at tick 5. The flag keeps it from being issued twice.
        player.aiStanceIssued = stance == player.stateType || player.aiStateTicks > kPatience;
        if (player.aiStanceIssued && move.commands.count > 0) {
            IntListAppend(player.aiCommands, move.commands.values[0]);
        }
    }
    const bool over =
        player.aiStanceIssued && player.moveType == MoveType::Idle && player.aiStateTicks > 0;
    return over && AIEnterState(player, AIState::Neutral);
}
