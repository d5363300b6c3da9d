// Comes before every shader. A file holds both stages: VERTEX is defined for the first. The other macros are the
// shader's own and the `ShaderFeature`s. A uniform whose name begins with an underscore is a material's property.
// Positions are along the world's axes with the camera at the origin. Textures and results are multiplied by alpha.
// The software renderer pays for every instruction and every varying: whatever can be is worked out by vertex.

precision highp float;

layout(std140) uniform Scene {
    mat4 uToClip;
    mat4 uToShadow;
    vec4 uViewRight;    // To the edge of the picture, one unit ahead.
    vec4 uViewUp;
    vec4 uViewForward;  // w: 1 when orthographic.
    vec4 uToSun;
    vec4 uSunLight;     // This and the next three are energies: squares of what the screen shows.
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uFog;          // Colour and density.
    vec4 uShadow;       // Strength; a texel's width in the world, and in the map.
};

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifndef ON_SCREEN
VARYING float vFog;
#endif
#ifdef SHADOWED
VARYING vec3 vShadow;
#endif

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec4 _MainColor;
uniform float _Fog;

#ifdef SKINNED
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat3x4 uBones[MAX_BONES];
#endif

struct Surface {
    vec3 position;
    vec3 normal;
};

// Puts the vertex on the screen and fills in the varyings above.
Surface Place(vec3 local) {
    vec3 normal = aNormal;
#ifdef SKINNED
    ivec4 bones = ivec4(aBones);
    mat3x4 skin = uBones[bones.x] * aWeights.x + uBones[bones.y] * aWeights.y + uBones[bones.z] * aWeights.z +
                  uBones[bones.w] * aWeights.w;
    local = vec4(local, 1.0) * skin;
    normal = vec4(normal, 0.0) * skin;
#endif
    vec4 position = uModel * vec4(local, 1.0);
    normal = uNormalMatrix * normal;
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
#ifdef ON_SCREEN
    gl_Position = position;
#else
    gl_Position = uToClip * position;
    vFog = dot(position.xyz, uViewForward.xyz) * uFog.w * _Fog;
#endif
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef SHADOWED
    // Lifted off the surface, or that would shade itself in stripes.
    vShadow = (uToShadow * vec4(position.xyz + normal * uShadow.y * 1.2, 1.0)).xyz;
#endif
    return Surface(position.xyz, normal);
}

vec4 Tint() { return aColor * _MainColor; }

vec4 Premultiplied(vec4 color) {
#ifdef BLENDED
    return vec4(color.rgb * color.a, color.a);
#else
    return vec4(color.rgb, 1.0);
#endif
}

// How bright a surface is out of the sun and in it.
void Illuminate(vec3 normal, out vec3 shaded, out vec3 sunlit) {
    // Walls see some of the sky too, which keeps all shade cool.
    float rise = normal.y * 0.55 + 0.45;
    vec3 ambient = mix(mix(uAmbientEquator.rgb, uAmbientSky.rgb, rise), uAmbientGround.rgb, max(-normal.y, 0.0));
    shaded = sqrt(ambient);
    // A slanting sun counts for more than it would in nature, so that walls are as sunny as roofs.
    float facing = max(dot(normal, uToSun.xyz), 0.0);
    sunlit = sqrt(ambient + uSunLight.rgb * facing * (1.45 - 0.55 * facing));
}

#else

layout(location = 0) out vec4 oColor;

uniform sampler2D _MainTex;

vec4 MainTexel(float mipBias) {
#ifdef TEXTURED
    return texture(_MainTex, vUv, mipBias);
#else
    return vec4(1.0);
#endif
}

vec4 MainTexel() { return MainTexel(0.0); }

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;

float ShadowTap(vec2 offset) { return textureLod(uShadowMap, vec3(vShadow.xy + offset * uShadow.z, vShadow.z), 0.0); }

// How much of the sun is hidden. It fades out towards the edges of the map.
float Shadow() {
    vec2 fromMiddle = abs(vShadow.xy - 0.5);
    float fade = min((0.5 - max(max(fromMiddle.x, fromMiddle.y), vShadow.z - 0.5)) * 14.0, 1.0);
    if (fade <= 0.0) return 0.0;
#if defined(FAST_GPU) || !defined(SIMPLE)
    float lit = (ShadowTap(vec2(-0.4, -0.9)) + ShadowTap(vec2(0.9, -0.4)) + ShadowTap(vec2(0.4, 0.9)) +
                 ShadowTap(vec2(-0.9, 0.4))) * 0.25;
#else
    float lit = ShadowTap(vec2(0.0));
#endif
    return (1.0 - lit) * fade * uShadow.x;
}
#else
float Shadow() { return 0.0; }
#endif

// How much of a thing shows through the fog: close to exp(-vFog^2), and reaching 0.
float Clearness() {
#ifdef ON_SCREEN
    return 1.0;
#else
    float clearness = max(1.0 - vFog * vFog * 0.125, 0.0);
    clearness *= clearness;
    clearness *= clearness;
    return clearness * clearness;
#endif
}

#ifdef FADED
uniform float uOpacity;  // Of a see-through thing, whatever its material.
#endif

void Output(vec4 color) {
#if defined(ADDITIVE)
    oColor = color * Clearness();
#elif defined(ON_SCREEN)
    oColor = color;
#elif defined(BLENDED)
    oColor = vec4(mix(uFog.rgb * color.a, color.rgb, Clearness()), color.a);
#else
    oColor = vec4(mix(uFog.rgb, color.rgb, Clearness()), 1.0);
#endif
#ifdef FADED
    oColor *= uOpacity;
#endif
}

#endif
