#include "engine/render/detail/Shaders.h"

namespace engine::detail {

const char* const Shaders::MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uCameraPosition;
uniform vec4 uFog; // mode (0 off, 1 linear, 2 exponential), start, end, density
uniform mat4 uShadowMatrix;
uniform vec2 uOutline; // pixels of extrusion along the silhouette, converted to clip units

#ifdef SKINNED
// Three rows a joint: the fourth row of an affine matrix is always 0 0 0 1.
uniform vec4 uJoints[192];
mat4 Joint(float index) {
    int i = int(index) * 3;
    return transpose(mat4(uJoints[i], uJoints[i + 1], uJoints[i + 2], vec4(0, 0, 0, 1)));
}
#endif

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
out float vFog;
#ifdef SHADOWS
out vec4 vShadow;
#endif

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    mat4 skin = Joint(aJoints.x) * aWeights.x + Joint(aJoints.y) * aWeights.y + Joint(aJoints.z) * aWeights.z +
                Joint(aJoints.w) * aWeights.w;
    local = skin * local;
    normal = mat3(skin) * normal;
#endif
    vec4 world = uModel * local;
    gl_Position = uViewProjection * world;
#ifdef OUTLINE
    vec4 clipNormal = uViewProjection * vec4(mat3(uModel) * normal, 0.0);
    gl_Position.xy += normalize(clipNormal.xy + vec2(1e-6)) * uOutline * gl_Position.w;
#endif
    vWorld = world.xyz;
    vNormal = mat3(uModel) * normal;
    vUv = aUv;
    vColor = aColor;
    float distance = length(world.xyz - uCameraPosition);
    vFog = uFog.x < 0.5 ? 1.0
         : uFog.x < 1.5 ? clamp((uFog.z - distance) / max(uFog.z - uFog.y, 1e-3), 0.0, 1.0)
                        : exp(-uFog.w * distance);
#ifdef SHADOWS
    vShadow = uShadowMatrix * world;
#endif
}
)";

const char* const Shaders::MeshFragment = R"(
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
in float vFog;
#ifdef SHADOWS
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;
#endif

uniform sampler2D uTexture;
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

out vec4 fragColor;

void main() {
#if defined(OUTLINE)
    fragColor = uColor;
#elif defined(DEPTH_ONLY)
    fragColor = vec4(1.0);
#else
    vec4 base = texture(uTexture, vUv) * vColor * uColor;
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
    fragColor = vec4(mix(uFogColor, rgb, vFog), base.a);
#endif
}
)";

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

const char* const Shaders::FullScreenVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen; z just inside the far plane so the sky draws behind all.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.99999, 1.0);
}
)";

const char* const Shaders::SkyFragment = R"(
precision highp float;
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunDiscColor;
uniform float uSunDiscCos; // cosine of the disc's angular radius; 2 hides it
out vec4 fragColor;
void main() {
    vec2 ndc = vUv * 2.0 - 1.0;
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec3 ray = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = ray.y;
    vec3 sky = up > 0.0 ? mix(uSkyHorizon, uSkyZenith, pow(up, 0.6)) : mix(uSkyHorizon, uSkyGround, min(-up * 6.0, 1.0));
    float toSun = dot(ray, uSunDirection);
    float disc = smoothstep(uSunDiscCos - 0.00015, uSunDiscCos + 0.00015, toSun);
    float glow = pow(max(toSun, 0.0), 64.0) * 0.35 * step(uSunDiscCos, 1.5);
    fragColor = vec4(sky + uSunDiscColor * (disc + glow), 1.0);
}
)";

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
    if (uBackdrop > 0.0) {
        // Four taps of a coarse mip level, turned 45 degrees to hide the mip blocks.
        float lod = min(uBackdrop, 1.0) * 4.0;
        vec2 d = uTexel * exp2(lod) * 0.75;
        vec3 blurred = (textureLod(uScene, vUv + vec2(d.x, d.y), lod).rgb + textureLod(uScene, vUv + vec2(-d.x, d.y), lod).rgb +
                        textureLod(uScene, vUv + vec2(d.x, -d.y), lod).rgb + textureLod(uScene, vUv - d, lod).rgb) * 0.25;
        color = mix(color, blurred, min(uBackdrop, 1.0)) * (1.0 - 0.4 * uBackdrop);
    }
    fragColor = vec4(color * uBalance, 1.0);
}
)";

} // namespace engine::detail
