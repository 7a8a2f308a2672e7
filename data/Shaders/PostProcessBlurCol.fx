// Softens the frame and washes it in one colour: what is left of its own colours is its brightness.

[parameters]
mat4 worldViewProj
sampler2D frame clamp
vec4 wash

[shared]
varying vec2 uv;

[vertex]
vec4 Vertex() {
  uv = inUv0;
  return vec4(inPosition, 1.0) * worldViewProj;
}

[pixel]
const float kSpacing = 0.003;  // between taps, of the frame's height
const vec3 kBrightness = vec3(0.299, 0.587, 0.114);

vec4 Pixel() {
  vec2 size = vec2(textureSize(frame, 0));
  vec2 centre = uv + 1.0 / size;  // a post pass's quad lies one texel short of its frame
  vec3 sum = vec3(0.0);
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) sum += texture(frame, centre + vec2(x, y) * kSpacing * size.y / size).rgb;
  return vec4(vec3(dot(sum / 9.0, kBrightness)), 1.0) * wash;
}
