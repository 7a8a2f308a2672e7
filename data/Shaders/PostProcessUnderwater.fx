// Makes the frame waver, as seen through water. The material has no set-up of its own: the caller sets the states and
// all five parameters.

[parameters]
mat4 worldViewProj
sampler2D frame clamp
vec4 tint
sampler2D ripples    // red and green push the picture across and down; 128 leaves it in place
mat4 rippleMatrix    // a texture matrix: the offset is in its third row

[shared]
varying vec2 uv;
varying vec2 rippleUv;

[vertex]
vec4 Vertex() {
  uv = inUv0;
  rippleUv = (vec4(inUv0, 1.0, 0.0) * rippleMatrix).xy;
  return vec4(inPosition, 1.0) * worldViewProj;
}

[pixel]
const float kFullPush = 0.015;  // of the frame's size

vec4 Pixel() {
  vec2 centre = uv + 1.0 / vec2(textureSize(frame, 0));  // a post pass's quad lies one texel short of its frame
  vec2 push = (texture(ripples, rippleUv).rg * 255.0 - 128.0) / 127.0;
  return vec4(texture(frame, centre + push * kFullPush).rgb, 1.0) * tint;
}
