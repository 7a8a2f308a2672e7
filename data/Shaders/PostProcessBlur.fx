// The rush of following a shot: the rim of the frame streaks outwards, and its middle stays sharp.

[parameters]
mat4 worldViewProj
sampler2D frame clamp
vec4 tint

[shared]
varying vec2 uv;

[vertex]
vec4 Vertex() {
  uv = inUv0;
  return vec4(inPosition, 1.0) * worldViewProj;
}

[pixel]
const int kTaps = 10;
const float kStreak = 0.06;      // its length, as a share of the distance from the middle
const float kSharpWithin = 0.1;  // distances from the middle, in frame sizes
const float kFullFrom = 0.4;

vec4 Pixel() {
  vec2 here = uv + 1.0 / vec2(textureSize(frame, 0));  // a post pass's quad lies one texel short of its frame
  vec2 outwards = here - 0.5;
  vec2 streak = outwards * kStreak * smoothstep(kSharpWithin, kFullFrom, length(outwards));
  vec3 sum = vec3(0.0);
  for (int i = 0; i < kTaps; ++i) sum += texture(frame, here + streak * ((float(i) + 0.5) / float(kTaps) - 0.5)).rgb;
  return vec4(sum / float(kTaps), 1.0) * tint;
}
