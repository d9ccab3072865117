/*
 * Searches for a plan of timed moves that brings the hero to the bank within the time, by a beam
 * search in which each candidate is played as a real run. The search starts from the empty plan,
 * where the scout steers alone. A round takes the best plans, picks frames shortly before their
 * runs were hurt, died or last got ahead, and adds one move there. PilotOf turns a plan into the
 * keys for Trial::Play, ScoreOf ranks the outcomes, and the best children form the next beam.
 * Solve returns the outcome of a run, not its plan.
 */
#include "solver/search.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvers::solver {
namespace {

constexpr int kPatience = 240;
/// The frames before a fault at which a new move may begin.
constexpr int kLeads[] = {6, 20, 45, 90};
/// How many of a costly win's hits the next round tries to dodge.
constexpr std::ptrdiff_t kHitsToMend = 3;
/// How long the search goes on for health to spare once it has a win.
constexpr int kRoundsToSpareHealth = 2;

struct Candidate {
    std::vector<Move> plan;
    Outcome outcome;
    double score = 0;
};

// Puts wins in time near 1000 and late ones near 500, with health and speed to part equals. With a
// budget of 3600 frames and half the health left, 3000 frames score 1000 + 5 - 5 = 1000, and 4200
// frames score 1000 + 5 - 500 - 7 = 498.
double ScoreOf(const Outcome& outcome, int budgetFrames) {
    const double health = static_cast<double>(outcome.health) / std::max(1, outcome.fullHealth);
    if (outcome.reachedBank)
        return 1000 + 10 * health - (outcome.frames > budgetFrames ? 500 : 0) - outcome.frames / 600.0;
    return 10 * outcome.progress + 2 * health - (outcome.died ? 1 : 0);
}

// Offers 14 moves for one start. Solve tries at most 12 starts per parent, so a parent costs up to
// 168 full runs, and an entry added here adds up to 12 more.
std::vector<Move> MovesAt(int start) {
    const auto keys = [](bool left, bool right, bool up, bool jump) { return Keys{left, right, up, jump}; };
    std::vector<Move> moves;
    for (const int frames : {12, 30, 60, 100}) moves.push_back({start, frames, {}});
    for (const int frames : {8, 24}) moves.push_back({start, frames, keys(false, true, false, true)});
    for (const int frames : {20, 45}) moves.push_back({start, frames, keys(false, true, false, false)});
    for (const int frames : {15, 35}) moves.push_back({start, frames, keys(true, false, false, false)});
    moves.push_back({start, 24, keys(true, false, false, true)});
    moves.push_back({start, 20, keys(false, false, true, true)});
    for (const int frames : {60, 150}) moves.push_back({start, frames, {}, true});
    return moves;
}

// A pilot serves one run: its copies share the scout, whose state carries on from frame to frame.
// Evaluating a plan again needs a new pilot.
Pilot PilotOf(const std::vector<Move>& plan) {
    return [plan, scout = std::make_shared<Scout>()](int frame) {
        bool back = false;
        for (const Move& move : plan) {
            if (frame < move.start || frame >= move.start + move.frames) continue;
            // A turn back does not end the loop, so a move with keys that overlaps it still takes
            // over.
            if (move.scoutBack) {
                back = true;
                continue;
            }
            Keys keys = move.keys;
            // The jump key is down for the first frame of the move alone, while the other keys
            // stay held.
            keys.jump = keys.jump && frame == move.start;
            // The scout keeps its counts.
            scout->Step(false);
            return keys;
        }
        return scout->Step(back);
    };
}

}  // namespace

// Keeps just the signs of the chosen way; a downward way presses no key.
Keys Scout::Step(bool back) {
    const Beginner::Choice choice = beginner.Next(back);
    Keys keys;
    keys.up = choice.way.y > 0;
    keys.left = choice.way.x < 0;
    keys.right = choice.way.x > 0;
    keys.jump = choice.jump;
    return keys;
}

std::optional<Outcome> Solve(Trial& trial, const SearchOptions& options) {
    const int budget = trial.Land().seconds * 60;
    const auto evaluate = [&](std::vector<Move> plan) {
        Candidate candidate{std::move(plan)};
        // The 120 extra frames let a run arrive late, so that it scores as a late win and can be
        // improved.
        candidate.outcome = trial.Play(PilotOf(candidate.plan), budget + 120, kPatience);
        candidate.score = ScoreOf(candidate.outcome, budget);
        return candidate;
    };
    const auto wins = [&](const Candidate& candidate) {
        return candidate.outcome.reachedBank && candidate.outcome.frames <= budget;
    };
    // A run that scrapes through would be lost to the least change of a trap, so the search goes on for one with
    // health to spare, and settles for the best win only when it finds none.
    std::optional<Candidate> bestWin;
    // Also records the healthiest win so far, so it has to see each new candidate. True ends the
    // search: with a share of 0.25 and a full health of 100, a win needs 25.
    const auto proven = [&](const Candidate& candidate) {
        if (!wins(candidate)) return false;
        if (!bestWin || candidate.outcome.health > bestWin->outcome.health) bestWin = candidate;
        return candidate.outcome.health >= options.spareHealth * candidate.outcome.fullHealth;
    };
    std::vector<Candidate> beam{evaluate({})};
    int roundsSinceWin = 0;
    for (int round = 0; round < options.rounds && roundsSinceWin <= kRoundsToSpareHealth; ++round) {
        if (bestWin) ++roundsSinceWin;
        std::ranges::sort(beam, std::greater{}, &Candidate::score);
        if (options.verbose) {
            fmt::print("  round {}: score {:.2f}, progress {:.2f}, health {}/{}, {} moves\n", round, beam[0].score,
                       beam[0].outcome.progress, beam[0].outcome.health, beam[0].outcome.fullHealth,
                       beam[0].plan.size());
        }
        // This matters for the empty plan of the first round; later beams hold children that were
        // tested when they were made.
        if (proven(beam[0])) return beam[0].outcome;
        std::vector<Candidate> children;
        for (const Candidate& parent : beam) {
            const Outcome& outcome = parent.outcome;
            // New moves start after the latest one in the plan, so the search works forwards
            // through the run.
            const int committed = parent.plan.empty() ? 0 : std::ranges::max(parent.plan, {}, &Move::start).start + 1;
            std::vector<int> faults{outcome.progressFrame};
            if (outcome.died) faults.push_back(outcome.frames);
            if (outcome.died && outcome.firstHitFrame >= 0) faults.push_back(outcome.firstHitFrame);
            // A win that cost too much is mended at its hits, even before the moves that made it a win.
            const int earliest = outcome.reachedBank ? 0 : committed;
            if (outcome.reachedBank) {
                faults.assign(
                    outcome.hitFrames.begin(),
                    outcome.hitFrames.begin() + std::min<std::ptrdiff_t>(kHitsToMend, std::ssize(outcome.hitFrames)));
            }
            std::vector<int> starts;
            for (const int fault : faults) {
                for (const int lead : kLeads) {
                    const int start = fault - lead;
                    // A fault at frame 50 with nothing committed gives the starts 44, 30 and 5;
                    // the lead of 90 would begin before the run.
                    if (start >= earliest && std::ranges::find(starts, start) == starts.end()) starts.push_back(start);
                }
            }
            for (const int start : starts) {
                for (const Move& move : MovesAt(start)) {
                    std::vector<Move> plan = parent.plan;
                    // Keeps the plan sorted by start, with a new move behind those of equal start.
                    // PilotOf lets the first matching move with keys win.
                    plan.insert(std::ranges::upper_bound(plan, move.start, {}, &Move::start), move);
                    children.push_back(evaluate(std::move(plan)));
                    if (proven(children.back())) return children.back().outcome;
                }
            }
        }
        if (children.empty()) break;
        std::ranges::sort(children, std::greater{}, &Candidate::score);
        children.resize(std::min<std::size_t>(children.size(), options.beamWidth));
        // Parents are not carried over, even when their children score worse; a win survives in
        // bestWin.
        beam = std::move(children);
    }
    if (bestWin) return bestWin->outcome;
    return std::nullopt;
}

}  // namespace zorvers::solver
