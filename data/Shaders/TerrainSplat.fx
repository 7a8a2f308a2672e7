// Four ground layers blended by one mask, under cloud shadows or caustics, the static shadow and fog. It covers half of
// the screen, so all that can be is done at the vertices, and a pixel reads three textures: the cover (the masks and
// the static shadow), the grain (each layer's texel as a place along its line of colours) and the projected one. The
// layers and the masks themselves stay in the list for those who set them, but are not read.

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
sampler2D cover clamp     // layers 1 to 3 in red, green and blue; the light that the static shadow leaves in alpha
sampler2D grain quick     // layers 0 to 3 in red, green, blue and alpha
vec3 layer0Mean
vec3 layer1Mean
vec3 layer2Mean
vec3 layer3Mean
vec3 layer0Axis           // a texel is its mean and (2 place - 1) times this
vec3 layer1Axis
vec3 layer2Axis
vec3 layer3Axis

[shared]
varying vec4 groundUvs;   // the layers' and the grain's, then the masks' and the cover's
varying vec2 projectedUv;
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
  projectedUv = (place * projectedFromWorld).xy;
  return vec4(inPosition, 1) * worldViewProj;
}

[pixel]
vec4 Pixel() {
  vec4 shares = textureLod(cover, groundUvs.zw, 0.0);
  // Each layer covers those before it.
  vec4 weights = vec4((1.0 - shares.r) * (1.0 - shares.g), shares.r * (1.0 - shares.g), shares.g, 0) * (1.0 - shares.b);
  weights.w = shares.b;
  vec4 places = texture(grain, groundUvs.xy) * 2.0 - 1.0;
  vec3 color = weights.x * (layer0Mean + places.x * layer0Axis) + weights.y * (layer1Mean + places.y * layer1Axis) +
               weights.z * (layer2Mean + places.z * layer2Axis) + weights.w * (layer3Mean + places.w * layer3Axis);

  vec4 projection = texture(projected, projectedUv);
  color = mix(color * light.rgb, projection.rgb, projectedOn ? projection.a : 0.0);
  color *= mix(1.0, shares.a, shadowIntensity);
  return vec4(mix(fogColor, color, clamp(light.w, 0.0, 1.0)), 1);
}
