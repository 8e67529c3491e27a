/*
 * Holds the GLSL text for the lit meshes, the fogged quads and the full-screen passes. The strings
 * contain no #version line, so that line and any variant defines must be put in front before a
 * source is compiled. Vertex and fragment stages meet through matching out and in names, and a
 * define such as SHADOWS, which adds a varying, has to be given to both stages of a program.
 * Attribute locations and fog uniforms are shared between the mesh and quad sources, so a change
 * to one usually needs the same change in the other.
 */
#include "engine/render/detail/Shaders.h"

namespace engine::detail {

// Room for 64 joints at three rows each: joint 5 reads rows 15, 16 and 17, and joint 63 ends at
// row 191. The four weights must sum to 1, because w is set back to 1 after blending and a smaller
// sum would pull the vertex towards the origin. The outline offset is multiplied by w so that the
// perspective divide cancels it, which keeps the width constant on screen at any distance; the
// 1e-6 keeps normalize away from a zero vector at the centre.
const char* const Shaders::MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat4 uShadowMatrix;
uniform vec2 uOutline;       // the outline's width in clip units
uniform vec3 uOutlineCenter; // world centre of the outlined object: the outline grows away from it

#ifdef SKINNED
// Three rows a joint: the fourth row of an affine matrix is always 0 0 0 1. The rows of the four
// influences are blended first, which costs far less than building and summing four matrices.
uniform vec4 uJoints[192];
#endif

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
#ifdef SHADOWS
out vec4 vShadow;
#endif

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    ivec4 j = ivec4(aJoints) * 3;
    vec4 r0 = uJoints[j.x] * aWeights.x + uJoints[j.y] * aWeights.y + uJoints[j.z] * aWeights.z + uJoints[j.w] * aWeights.w;
    vec4 r1 = uJoints[j.x + 1] * aWeights.x + uJoints[j.y + 1] * aWeights.y + uJoints[j.z + 1] * aWeights.z +
              uJoints[j.w + 1] * aWeights.w;
    vec4 r2 = uJoints[j.x + 2] * aWeights.x + uJoints[j.y + 2] * aWeights.y + uJoints[j.z + 2] * aWeights.z +
              uJoints[j.w + 2] * aWeights.w;
    local = vec4(dot(r0, local), dot(r1, local), dot(r2, local), 1.0);
    normal = vec3(dot(r0.xyz, normal), dot(r1.xyz, normal), dot(r2.xyz, normal));
#endif
    vec4 world = uModel * local;
    gl_Position = uViewProjection * world;
#ifdef OUTLINE
    // Away from the centre on screen rather than along normals: flat-shaded models have split
    // normals, which would tear the outline open at every edge.
    vec4 center = uViewProjection * vec4(uOutlineCenter, 1.0);
    vec2 away = gl_Position.xy / gl_Position.w - center.xy / center.w;
    gl_Position.xy += normalize(away + vec2(1e-6)) * uOutline * gl_Position.w;
#endif
    vWorld = world.xyz;
    vNormal = mat3(uModel) * normal;
    vUv = aUv;
    vColor = aColor;
#ifdef SHADOWS
    vShadow = uShadowMatrix * world;
#endif
}
)";

// uPointCount must not exceed 4, the size of the light arrays. With w = 0.1, a range of 10, a
// light at distance 5 has falloff 0.5, squared to 0.25, and reaches zero at 10. Fragments outside
// the shadow map's unit cube count as lit, and uShadowMatrix must already map into 0..1. Linear
// fog from 10 to 50 leaves half the colour at distance 30; the 1e-3 floor avoids dividing by zero
// when start equals end. Emission is added after lighting, so unlit surfaces glow too, but fog
// still covers it.
const char* const Shaders::MeshFragment = R"(
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
#ifdef SHADOWS
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;
#endif

uniform sampler2D uTexture;
uniform float uTextured;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uCutoff;
uniform float uUnlit;
uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uPointPositions[4]; // xyz, w = 1 / range
uniform vec3 uPointColors[4];
uniform int uPointCount;
uniform vec3 uFogColor;
uniform vec3 uCameraPosition;
uniform vec4 uFog; // mode (0 off, 1 linear, 2 exponential), start, end, density

out vec4 fragColor;

// A fragment's share of its own colour; the rest is fog. Per fragment, so that large ground
// triangles fog correctly between their far-apart corners.
float FogFactor() {
    float distance = length(vWorld - uCameraPosition);
    return uFog.x < 0.5 ? 1.0
         : uFog.x < 1.5 ? clamp((uFog.z - distance) / max(uFog.z - uFog.y, 1e-3), 0.0, 1.0)
                        : exp(-uFog.w * distance);
}

void main() {
#if defined(OUTLINE)
    fragColor = uColor;
#elif defined(DEPTH_ONLY)
    fragColor = vec4(1.0);
#else
    vec4 base = vColor * uColor;
    // Most scenery is vertex-coloured; skipping the lookup saves a texture fetch a pixel.
    if (uTextured > 0.5) {
        base *= texture(uTexture, vUv);
    }
    if (base.a < uCutoff) {
        discard;
    }
    vec3 n = normalize(vNormal);
    n = gl_FrontFacing ? n : -n;
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float sun = max(dot(n, uSunDirection), 0.0);
#ifdef SHADOWS
    vec3 s = vShadow.xyz / vShadow.w;
    bool inside = all(greaterThan(s, vec3(0.0))) && all(lessThan(s, vec3(1.0)));
    sun *= inside ? texture(uShadowMap, s) : 1.0;
#endif
    light += uSunColor * sun;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositions[i].xyz - vWorld;
        float distance = length(toLight);
        float falloff = clamp(1.0 - distance * uPointPositions[i].w, 0.0, 1.0);
        light += uPointColors[i] * falloff * falloff * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
    }
    vec3 rgb = mix(base.rgb * light, base.rgb, uUnlit) + uEmission;
    fragColor = vec4(mix(uFogColor, rgb, FogFactor()), base.a);
#endif
}
)";

// Positions arrive in world space, so there is no model matrix. Locations 0, 2 and 3 match the
// mesh layout, with the normal's slot left unused. Fog is worked out per corner and interpolated,
// and its formula must stay in step with FogFactor in the mesh fragment source: at density 0.1 and
// distance 10, both leave exp(-1), about 0.37, of the colour.
const char* const Shaders::QuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uFog;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    float distance = length(aPosition - uCameraPosition);
    vFog = uFog.x < 0.5 ? 1.0
         : uFog.x < 1.5 ? clamp((uFog.z - distance) / max(uFog.z - uFog.y, 1e-3), 0.0, 1.0)
                        : exp(-uFog.w * distance);
}
)";

// With uAlphaMask at 1 the texel's colour is replaced by white, so the tint comes from the vertex
// colour alone and the image supplies only alpha. Additive quads must fade to black, since adding
// the fog colour would brighten the scene behind them. Fog leaves alpha unchanged.
const char* const Shaders::QuadFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform float uAlphaMask; // 1: the image holds coverage in alpha only
uniform vec3 uFogColor;
uniform float uAdditive; // additive quads fade to black in fog, blended ones to the fog colour
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    texel = mix(texel, vec4(1.0, 1.0, 1.0, texel.a), uAlphaMask);
    vec4 color = texel * vColor;
    color.rgb = mix(mix(uFogColor, vec3(0.0), uAdditive), color.rgb, vFog);
    fragColor = color;
}
)";

// Needs a draw of three vertices starting at index 0. Indices 0, 1 and 2 give corners (0,0), (2,0)
// and (0,2), hence positions (-1,-1), (3,-1) and (-1,3); the part inside the screen gets vUv from
// 0 to 1. Depth lies just short of the far plane, so a less-than depth test still passes against a
// buffer cleared to 1.
const char* const Shaders::FullScreenVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.99999, 1.0);
}
)";

// Uses the same three-vertex triangle. The ray must leave here unnormalised: normalising at the
// corners would bend the interpolated directions, so the fragment stage does it. Subtracting the
// near point from the far one needs no camera position and also gives correct parallel rays for an
// orthographic camera.
const char* const Shaders::SkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(ndc, 0.99999, 1.0);
    // Near and far points are affine in screen position, so their difference interpolates exactly and
    // the fragments need no matrix work.
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
}
)";

// The square root brings the zenith colour in quickly: at up = 0.25 the mix is already halfway.
// Below the horizon the ground colour is complete at up = -1/6, and the haze ends at 0.125 on
// either side. Clamping toSun at zero matters because an even power would otherwise put a second
// halo opposite the sun. A uSunDiscCos of 2 hides the disc, as no cosine reaches it, and makes
// step return 0, which removes the halo as well.
const char* const Shaders::SkyFragment = R"(
precision highp float;
in vec3 vRay;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunDiscColor;
uniform float uSunDiscCos; // cosine of the disc's angular radius; 2 hides it
uniform vec3 uFogColor;
uniform float uFogOn;
out vec4 fragColor;
void main() {
    vec3 ray = normalize(vRay);
    float up = ray.y;
    vec3 sky = up > 0.0 ? mix(uSkyHorizon, uSkyZenith, sqrt(up)) : mix(uSkyHorizon, uSkyGround, min(-up * 6.0, 1.0));
    // The fog melts into the sky just above the horizon, so distant scenery has no hard skyline edge.
    float haze = 1.0 - min(abs(up) * 8.0, 1.0);
    sky = mix(sky, uFogColor, haze * haze * uFogOn);
    float toSun = dot(ray, uSunDirection);
    float disc = smoothstep(uSunDiscCos - 0.00015, uSunDiscCos + 0.00015, toSun);
    // A halo: the cosine to the 64th power, by squaring.
    float glow = max(toSun, 0.0);
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= 0.35 * step(uSunDiscCos, 1.5);
    fragColor = vec4(sky + uSunDiscColor * (disc + glow), 1.0);
}
)";

// The BACKDROP variant reads uScene down to mip level 4, so the texture needs current mipmaps. At
// uBackdrop 0.5 the level is 2, the taps lie 3 texels out on each axis, half the blur is mixed in
// and brightness drops to 0.8. Above 1 the blur stays at its maximum while darkening continues,
// down to 0.4 at 1.5. White balance comes last, so both variants are graded alike.
const char* const Shaders::PostFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec3 uBalance;      // per-channel gain of the white balance
uniform float uBackdrop;    // 0..1.5: blur and darken behind a menu
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
    vec3 color = texture(uScene, vUv).rgb;
#ifdef BACKDROP
    // Four taps of a coarse mip level, turned 45 degrees to hide the mip blocks. A variant of its own:
    // software GL pays for these taps on every pixel even when a branch would skip them.
    float lod = min(uBackdrop, 1.0) * 4.0;
    vec2 d = uTexel * exp2(lod) * 0.75;
    vec3 blurred = (textureLod(uScene, vUv + vec2(d.x, d.y), lod).rgb + textureLod(uScene, vUv + vec2(-d.x, d.y), lod).rgb +
                    textureLod(uScene, vUv + vec2(d.x, -d.y), lod).rgb + textureLod(uScene, vUv - d, lod).rgb) * 0.25;
    color = mix(color, blurred, min(uBackdrop, 1.0)) * (1.0 - 0.4 * uBackdrop);
#endif
    fragColor = vec4(color * uBalance, 1.0);
}
)";

} // namespace engine::detail
