/*
 * Checks when waiting draws are handed to the rasteriser: once at least kLeastHandedOn have
 * gathered and the driver reports that it has finished. The fake driver below replaces the real
 * one, so the tests set its state and count the calls.
 */
#include "engine/gpu/gl/handover.h"

#include <gtest/gtest.h>

namespace {

using gpu::gl::Handover;

// A rasteriser that finishes when the test says so, and counts what it is handed.
class Rasteriser final : public Handover::Driver {
 public:
  void HandOn() override { ++handOvers; }
  bool Finished() override { return finished; }

  int handOvers = 0;
  bool finished = true;
};

constexpr int kLeast = Handover::kLeastHandedOn;

TEST(Handover, HandsDrawsOnWhenEnoughWaitAndTheRasteriserHasFinishedWhatItHad) {
  Rasteriser rasteriser;
  Handover handover(rasteriser);
  handover.Drawn(kLeast - 1);
  EXPECT_EQ(rasteriser.handOvers, 0) << "too few for a flush of their own";
  handover.Drawn(1);
  EXPECT_EQ(rasteriser.handOvers, 1);

  rasteriser.finished = false;
  // Far more than enough wait here, but the count alone must not force a hand-over.
  handover.Drawn(10 * kLeast);
  EXPECT_EQ(rasteriser.handOvers, 1) << "a flush now would keep the caller waiting for the rasteriser";
  rasteriser.finished = true;
  handover.Drawn(1);
  EXPECT_EQ(rasteriser.handOvers, 2) << "what waited goes as soon as the rasteriser is free";
  handover.Drawn(1);
  EXPECT_EQ(rasteriser.handOvers, 2) << "and the count starts again";
}

TEST(Handover, AHandOverOfItsOwnStartsTheCountAgain) {
  Rasteriser rasteriser;
  Handover handover(rasteriser);
  handover.Drawn(kLeast - 1);
  // Goes through at once, although one draw is still lacking.
  handover.HandOn();  // a submit, a change of target or a present
  EXPECT_EQ(rasteriser.handOvers, 1);
  // Without a fresh count these would add up to 2 * kLeast - 2 and set off a second hand-over.
  handover.Drawn(kLeast - 1);
  EXPECT_EQ(rasteriser.handOvers, 1);
  handover.Drawn(1);
  EXPECT_EQ(rasteriser.handOvers, 2);
}

}  // namespace
