/*
 * Folds new observations into learned moves. AIMoveLearn finds the move by its state number and
 * blends the sample in through AIMoveMerge, or adds it whole when the state is new. Means shift a
 * little towards the sample while min and max only widen. Merging whole stores takes the same
 * path, so a source move weighs as much as one sample, however many went into it.
 */
#include "game/ai/store.h"

#include <algorithm>
#include <span>

namespace {

void BlendIn(AIStat& known, const AIStat& sample) {
    const auto mix = [](double fresh, double old) {
        return static_cast<float>(0.05 * fresh + 0.95 * old);
    };
    // The spread comes first because it needs the old mean. With a mean of 10, a spread of 0 and a
    // sample of 20, the spread becomes 0.5 and the mean 10.5.
    known.spread = mix(std::abs(std::trunc(sample.mean - known.mean)), known.spread);
    known.mean = mix(sample.mean, known.mean);
    known.min = std::min(known.min, sample.min);
    known.max = std::max(known.max, sample.max);
}

void BlendIn(AIMoment& known, const AIMoment& sample) {
    BlendIn(known.ticks, sample.ticks);
    BlendIn(known.x, sample.x);
    BlendIn(known.y, sample.y);
}

void BlendIn(AIBox& known, const AIBox& sample) {
    BlendIn(known.left, sample.left);
    BlendIn(known.top, sample.top);
    BlendIn(known.right, sample.right);
    BlendIn(known.bottom, sample.bottom);
}

template <class Observation>
void Merge(Observation& known, const Observation& sample, bool (*observed)(const Observation&)) {
    if (!observed(sample)) return;
    if (observed(known)) {
        BlendIn(known, sample);
    } else {
        // Taken whole: blended with an unset zero, a first value of 20 would come out as 1.
        known = sample;
    }
}

bool TookAWholeTick(const AIMoment& moment) { return FloatToInt(moment.ticks.mean) != 0; }
bool TookAnyTime(const AIMoment& moment) { return moment.ticks.mean != 0; }

void MergeSituations(AIMove& known, const AIMove& sample) {
    for (const AISituation& situation : std::span(sample.situations).first(sample.situationCount)) {
        const auto listed = std::span(known.situations).first(known.situationCount);
        const bool isNew =
            std::ranges::count(listed, situation.stateNo, &AISituation::stateNo) == 0;
        if (isNew && listed.size() < known.situations.size()) {
            known.situations[known.situationCount++] = situation;
        }
    }
}

void MergeFlags(AIMove& known, const AIMove& sample) {
    for (int AIMove::*flags : {&AIMove::hitFlag, &AIMove::guardFlag}) {
        // -1 marks values that differed between samples, and it stays from then on.
        if (known.*flags != sample.*flags) known.*flags = -1;
    }
    for (int AIMove::*attr : {&AIMove::attr, &AIMove::reversalAttr}) {
        if (known.*attr != sample.*attr && known.*attr != 0 && sample.*attr != 0) known.*attr = -1;
    }
}

void MergeList(Array<AIMove>& destination, const Array<AIMove>& source) {
    for (const AIMove& move : source) AIMoveLearn(destination, move, std::nullopt);
}

}  // namespace

void AIMoveMerge(AIMove& known, const AIMove& sample, std::optional<AIOutcome> outcome) {
    MergeSituations(known, sample);
    known.commands = sample.commands;
    known.commands.count = std::min(known.commands.count, 1);
    MergeFlags(known, sample);
    // Blended without a check, so the sample has to contain an attack; the recorder keeps no
    // others.
    BlendIn(known.attackStart, sample.attackStart);
    BlendIn(known.damage, sample.damage);
    Merge(known.attackBox, sample.attackBox, AIBoxIsSet);
    Merge(known.hurtBox, sample.hurtBox, AIBoxIsSet);

    for (const AIOutcome group : {kAIWhiffed, kAIGuarded, kAIHit}) {
        Merge(known.moveEnd[group], sample.moveEnd[group], TookAnyTime);
        // A sample that hit may also hold an attack end from before the contact, filed as whiffed,
        // which must not shift that average.
        if (outcome && group != outcome) continue;
        Merge(known.attackEnd[group], sample.attackEnd[group], TookAWholeTick);
        Merge(known.ctrlBack[group], sample.ctrlBack[group], TookAWholeTick);
    }
}

void AIMoveLearn(Array<AIMove>& moves, const AIMove& sample, std::optional<AIOutcome> outcome) {
    if (AIMove* known = ArrayGet(moves, 0, sample.stateNo)) {
        AIMoveMerge(*known, sample, outcome);
    } else {
        ArrayAdd(moves, sample, 0, sample.stateNo);
    }
}

void AIStoreMerge(AIStore& destination, const AIStore& source) {
    MergeList(destination.groundMoves, source.groundMoves);
    MergeList(destination.airMoves, source.airMoves);
}

void AIStoreCopy(AIStore& destination, const AIStore& source) {
    // The source must be a different store, or clearing would empty it before it is read.
    ArrayClear(destination.groundMoves);
    ArrayClear(destination.airMoves);
    AIStoreMerge(destination, source);
}
