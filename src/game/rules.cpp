/*
 * Holds the winning score, 100 until set, in one object that both functions share.
 */
#include "game/rules.h"

#include "platform/core/static.h"

namespace {

struct Target {
    int score = 100;
};

Static<Target> target;

}  // namespace

int Rules::winningScore() {
    return target->score;
}

void Rules::SetWinningScore(int score) {
    target->score = score;
}
