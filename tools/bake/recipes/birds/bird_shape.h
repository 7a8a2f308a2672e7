#pragma once

#include "tools/bake/kit/model.h"

namespace bake {

// A kind of bird, standing, and the parts that it is made of. Measures are in halves of the length of its body, whose
// middle is the origin; `size` turns them into metres. Each part but the body has its joint at the origin.
struct BirdShape {
  float size = 0.2f;
  float girth = 0.48f;  // half the body's width
  float neckLength = 0.6f, neckRadius = 0.17f;
  float headRadius = 0.2f;
  float billLength = 0.3f, billWidth = 0.08f;
  float billTaper = 0.8f;  // the width of its tip, as a share
  float tailLength = 0.45f, tailWidth = 0.24f;
  float tailTaper = 0.4f;
  float tailLift = 0.3f;  // radians
  float legLength = 0.35f;
  bool webbed = true;
  float armLength = 1, handLength = 1.3f;
  float chord = 0.76f;
  float wingTip = 0.12f;  // the chord at the tip, as a share: pointed or round
  int sides = 10;         // of its round parts

  VECTOR3 NeckJoint() const { return {0, 0.08f, 0.62f}; }
  VECTOR3 HeadOnNeck() const { return {0, neckLength, 0.2f}; }
  VECTOR3 TailJoint() const { return {0, 0.1f, -0.8f}; }
  VECTOR3 Shoulder() const { return {girth * 0.55f, girth * 0.55f, 0.2f}; }
  VECTOR3 Hip() const { return {girth * 0.4f, -girth * 0.6f, -0.1f}; }
  // Of the body's middle above the feet.
  float Stature() const { return girth * 0.9f + legLength; }

  Mesh Body() const;
  Mesh Neck() const;
  Mesh Head() const;
  Mesh Tail() const;
  // The rest are those of the right side. The wing's two parts reach out along X.
  Mesh Leg() const;
  Mesh Arm() const;
  Mesh Hand() const;
  // In the body's space.
  Mesh FoldedWing() const;
};

// How far a flying bird stretches its neck forward.
inline constexpr float kFlightNeckPitch = 1.1f;

// How far the arm is raised, and the hand beyond that; and how far the hand is swept back.
struct WingPose {
  float lift = 0, bend = 0, sweep = 0;
};
// One beat as the phase goes from 0 to 1. The hand trails the arm.
WingPose WingBeat(float phase, float reach);
inline constexpr WingPose kGlidingWing = {0.16f, -0.3f, 0.1f};

}  // namespace bake
