// An unlit texture that is scaled and scrolled, in fog.

[parameters]
mat4 worldViewProj
mat4 world
mat4 view
sampler2D diffuseMap
mat4 uvTransform      // takes a column (u, v, 1, 0)
vec4 tint
vec3 fogRange         // start, end, 1 / (end - start)
vec3 fogColor
bool fogOn

[shared]
varying vec3 uvAndClearness;

[vertex]
vec4 Vertex() {
  vec4 position = vec4(inPosition, 1);
  float depth = (position * world * view).z;
  uvAndClearness = vec3((uvTransform * vec4(inUv0, 1, 0)).xy, fogOn ? (fogRange.y - depth) * fogRange.z : 1.0);
  return position * worldViewProj;
}

[pixel]
vec4 Pixel() {
  vec4 color = texture(diffuseMap, uvAndClearness.xy) * tint;
  return vec4(mix(fogColor, color.rgb, clamp(uvAndClearness.z, 0.0, 1.0)), color.a);
}
