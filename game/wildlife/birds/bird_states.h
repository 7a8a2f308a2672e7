#pragma once

// What a game bird is doing. Scripts and world files know the numbers; in those left out, a bird does nothing.
enum BirdState : int {
  BST_NONE = 0,    // waits for a request
  BST_CACHED = 1,  // only keeps its species' assets loaded
  BST_GROUNDIDLE = 2,
  BST_WATERIDLE = 3,
  BST_WALK = 4,
  BST_SWIM = 5,
  BST_FLAP = 6,
  BST_GLIDE = 7,
  BST_PATHFLAP = 8,
  BST_PATHGLIDE = 9,
  BST_DESCEND = 10,  // its flight time is over
  BST_FLUSH = 12,    // takes off
  BST_FALL = 16,     // shot in the air
  BST_DIE = 18,      // shot on the ground or on water
  BST_DEADGROUND = 19,
  BST_DEADWATER = 20,
  BST_FADEOUT = 21,
  BST_GONEDEAD = 22,
  BST_GONE = 23,  // alive
};
inline constexpr int kBirdStateCount = 24;

// The positions of the animations in a bird's model.
enum BirdClip {
  kBirdStand = 0,
  kBirdFloat = 1,
  kBirdWalk = 2,
  kBirdSwim = 3,
  kBirdTakeOff = 4,
  kBirdFlap = 6,
  kBirdGlide = 8,
  kBirdFall = 11,
  kBirdDie = 12,
  kBirdLieDead = 13,
};
