// Four ground layers blended by one mask, under cloud shadows or caustics, the static shadow and fog. It covers half of
// the screen, so all that can be is done at the vertices.

[parameters]
mat4 worldViewProj
mat4 world
mat4 view
vec4 layerTransform       // the scale of u and v, then their offset
vec4 maskTransform
mat4 projectedFromWorld
vec4 shadowTransform
sampler2D layer0 quick
sampler2D layer1 quick
sampler2D layer2 quick
sampler2D layer3 quick
sampler2D masks clamp     // layers 1 to 3 in red, green and blue
unused
sampler2D projected quick
sampler2D shadowMap clamp // its alpha is the light that arrives
float shadowIntensity
bool projectedOn
vec3 ambientLight
vec3 sunColor
vec3 sunDirection
vec3 fogRange             // start, end, 1 / (end - start)
vec3 fogColor
unused
bool sunOn
unused
bool fogOn
bool shadowOn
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

[shared]
varying vec4 groundUvs;   // the layers', then the masks'
varying vec4 shadeUvs;    // the projected texture's, then the shadow map's
varying vec4 light;       // w is how much of the surface the fog leaves

[vertex]
vec2 Mapped(vec4 transform) { return inUv0 * transform.xy + transform.zw; }

vec3 Lamp(vec3 normal, bool on, vec3 toLamp, vec3 color, vec3 attenuation, float range) {
  float reach = length(toLamp);
  float falloff = max(reach * dot(attenuation, vec3(1, reach, reach * reach)), 1e-6);
  return on && reach <= range ? color * max(dot(normal, toLamp), 0.0) / falloff : vec3(0);
}

vec4 Vertex() {
  vec4 place = vec4(inPosition, 1) * world;
  vec3 normal = normalize(inNormal);
  vec3 sun = sunOn ? sunColor * max(-dot(normal, normalize(sunDirection)), 0.0) : vec3(0);
  vec3 lamps = Lamp(normal, lamp0On, lamp0Position - place.xyz, lamp0Color, lamp0Attenuation, lamp0Range) +
               Lamp(normal, lamp1On, lamp1Position - place.xyz, lamp1Color, lamp1Attenuation, lamp1Range) +
               Lamp(normal, lamp2On, lamp2Position - place.xyz, lamp2Color, lamp2Attenuation, lamp2Range);

  light = vec4(min(ambientLight + sun + lamps, 1.0), fogOn ? (fogRange.y - (place * view).z) * fogRange.z : 1.0);
  groundUvs = vec4(Mapped(layerTransform), Mapped(maskTransform));
  shadeUvs = vec4((place * projectedFromWorld).xy, Mapped(shadowTransform));
  return vec4(inPosition, 1) * worldViewProj;
}

[pixel]
vec4 Pixel() {
  vec3 shares = textureLod(masks, groundUvs.zw, 0.0).rgb;
  vec3 color = texture(layer0, groundUvs.xy).rgb;
  color = mix(color, texture(layer1, groundUvs.xy).rgb, shares.r);
  color = mix(color, texture(layer2, groundUvs.xy).rgb, shares.g);
  color = mix(color, texture(layer3, groundUvs.xy).rgb, shares.b);

  vec4 cover = texture(projected, shadeUvs.xy);
  color = mix(color * light.rgb, cover.rgb, projectedOn ? cover.a : 0.0);
  // Without a shadow map this reads white.
  color *= mix(1.0, textureLod(shadowMap, shadeUvs.zw, 0.0).a, shadowIntensity);
  return vec4(mix(fogColor, color, clamp(light.w, 0.0, 1.0)), 1);
}
