// A lit texture that mirrors the sky as much as its Spec map says, with night lights, the static shadow and fog.
// All lighting is done at the vertices.

[parameters]
mat4 worldViewProj
mat4 world
mat4 view
mat4 shadowFromWorld
sampler2D diffuseMap
sampler2D specMap
sampler2D emitMap
samplerCube skyCube
sampler2D shadowMap   // its alpha is the sunlight that arrives
vec4 materialColor
vec3 ambientLight
vec3 sunColor
vec3 sunDirection
vec3 sunPosition
vec3 fogRange         // start, end, 1 / (end - start)
vec3 fogColor
vec3 eye
bool sunOn
bool fogOn
bool shadowOn
unused
unused
vec3 lamp0Position
vec3 lamp0Color
vec3 lamp0Attenuation
float lamp0Range
bool lamp0On
vec3 lamp1Position
vec3 lamp1Color
vec3 lamp1Attenuation
float lamp1Range
bool lamp1On
vec3 lamp2Position
vec3 lamp2Color
vec3 lamp2Attenuation
float lamp2Range
bool lamp2On
vec4 emissive

[shared]
varying vec4 uvs;          // the model's, then the shadow map's
varying vec4 mirrored;     // the reflected line of sight; w is how much of the surface the fog leaves
varying vec4 otherLight;   // w is the strength of the Emit map
varying vec3 sunLight;

[vertex]
vec3 Lamp(vec3 place, vec3 normal, bool on, vec3 position, vec3 color, vec3 attenuation, float range) {
  vec3 toLamp = position - place;
  float reach = length(toLamp);
  // The sun may be among the nearest lights.
  if (!on || reach > range || (sunOn && position == sunPosition && color == sunColor)) return vec3(0);
  return color * max(dot(normal, toLamp), 0.0) / max(reach * dot(attenuation, vec3(1, reach, reach * reach)), 1e-6);
}

vec4 Vertex() {
  vec4 place = vec4(inPosition, 1) * world;
  vec3 normal = normalize((vec4(inNormal, 0) * world).xyz);

  vec3 light = ambientLight +
               Lamp(place.xyz, normal, lamp0On, lamp0Position, lamp0Color, lamp0Attenuation, lamp0Range) +
               Lamp(place.xyz, normal, lamp1On, lamp1Position, lamp1Color, lamp1Attenuation, lamp1Range) +
               Lamp(place.xyz, normal, lamp2On, lamp2Position, lamp2Color, lamp2Attenuation, lamp2Range);
  // A missing map reads as one white texel.
  otherLight = vec4(light * materialColor.rgb + emissive.rgb, textureSize(emitMap, 0).x > 1 ? 1.0 : 0.0);
  sunLight = sunOn ? sunColor * materialColor.rgb * max(-dot(normal, normalize(sunDirection)), 0.0) : vec3(0);

  uvs = vec4(inUv0, (place * shadowFromWorld).xz);
  mirrored = vec4(reflect(place.xyz - eye, normal), fogOn ? (fogRange.y - (place * view).z) * fogRange.z : 1.0);
  return vec4(inPosition, 1) * worldViewProj;
}

[pixel]
vec4 Pixel() {
  vec4 diffuse = texture(diffuseMap, uvs.xy);
  float sunShare = shadowOn ? texture(shadowMap, uvs.zw).a : 1.0;
  vec3 light = min(otherLight.rgb + sunLight * sunShare, 1.0);
  // The cube always shows daylight, so what is mirrored dims with the light that there is.
  vec3 skyLight = min(ambientLight + (sunOn ? sunColor : vec3(0)), 1.0);
  vec3 color = diffuse.rgb * light + texture(skyCube, mirrored.xyz).rgb * texture(specMap, uvs.xy).rgb * skyLight +
               texture(emitMap, uvs.xy).rgb * otherLight.w;
  return vec4(mix(fogColor, color, clamp(mirrored.w, 0.0, 1.0)), diffuse.a * materialColor.a);
}
