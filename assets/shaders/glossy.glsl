// Paint, glass and chrome: a matt base under a coat that mirrors the sky and the sun.

VARYING vec4 vSunlit;
#ifdef SHADOWED
VARYING vec3 vShaded;
#endif
#ifdef SIMPLE
VARYING vec4 vCoat;
#else
VARYING vec3 vNormal;
VARYING vec3 vRay;
VARYING vec4 vMirror;
#endif

uniform float _Metal;
#ifdef MIRRORS_CUBE
uniform samplerCube _Cubemap;
#endif

vec3 Surroundings(vec3 direction) {
#ifdef MIRRORS_CUBE
    vec3 sky = textureLod(_Cubemap, direction, 0.0).rgb;
#else
    vec3 sky = mix(uFog.rgb, sqrt(uAmbientSky.rgb) * 1.1, clamp(direction.y * 2.0, 0.0, 1.0));
#endif
    // The line of the horizon, with the dark road under it, is what makes a surface read as polished.
    return mix(uAmbientGround.rgb * 1.1, sky, clamp(direction.y * 7.0 + 0.9, 0.0, 1.0));
}

// The light that the coat adds, and in w how much of the base it covers. `mirror` is its tint and its gloss.
vec4 Coat(vec3 normal, vec3 ray, vec4 mirror, float sun) {
    float facing = dot(normal, ray);
    vec3 bounce = ray - 2.0 * facing * normal;
    float grazing = clamp(1.0 + facing, 0.0, 1.0);
    float cover = min(mix(0.07 + 0.5 * grazing * grazing * grazing, 0.8, _Metal) * mirror.w, 1.0);
    float sheen = max(dot(bounce, uToSun.xyz), 0.0);
    sheen *= sheen;
    sheen *= sheen;
    sheen *= sheen;
    float glint = sheen * sheen;
    glint *= glint;
#ifndef SIMPLE
    glint *= glint;
#endif
    vec3 highlight = uSunLight.rgb * ((sheen * 0.12 + glint * 0.6) * mirror.w * sun);
    return vec4(Surroundings(bounce) * mirror.rgb * cover + highlight, cover);
}

#ifdef VERTEX

uniform float _Gloss;

void main() {
    Surface surface = Place(aPosition);
    vec4 tint = Tint();
    vec4 mirror = vec4(mix(vec3(1.0), tint.rgb, _Metal), _Gloss * aColor.a);
    vec3 ray = mix(surface.position, uViewForward.xyz, uViewForward.w);
    vec3 shaded, sunlit;
    Illuminate(surface.normal, shaded, sunlit);
    tint = Premultiplied(tint);
    vSunlit = vec4(tint.rgb * sunlit, tint.a);
#ifdef SHADOWED
    vShaded = tint.rgb * shaded;
#endif
#ifdef SIMPLE
    vCoat = Coat(surface.normal, normalize(ray), mirror, 0.7);
#else
    vNormal = surface.normal;
    vRay = ray;
    vMirror = mirror;
#endif
}

#else

void main() {
    float shadow = Shadow();
    vec4 base = vSunlit;
#ifdef SHADOWED
    base.rgb = mix(base.rgb, vShaded, shadow);
#endif
    base *= MainTexel();
#ifdef SIMPLE
    vec4 coat = vCoat;
#else
    vec4 coat = Coat(normalize(vNormal), normalize(vRay), vMirror, 1.0 - shadow);
#endif
    Output(base * (1.0 - coat.w) + coat);
}

#endif
