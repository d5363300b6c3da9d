// Matt surfaces, cut-out leaves and lamps.

VARYING vec4 vSunlit;
#ifdef SHADOWED
VARYING vec3 vShaded;
#endif

#ifdef VERTEX

uniform vec4 _Emission;
uniform float _Strength;

void main() {
    Surface surface = Place(aPosition);
    vec4 tint = Premultiplied(Tint());
    vec3 shaded, sunlit;
    Illuminate(surface.normal, shaded, sunlit);
    vec3 emission = _Emission.rgb;
#ifdef LAMP
    float glow = clamp(log2(max(_Strength, 1.0)) / 10.0, 0.0, 1.0);
    shaded = mix(shaded * 0.7, vec3(1.5), glow);
    sunlit = mix(sunlit * 0.7, vec3(1.5), glow);
    emission += 0.16 * glow;
#endif
    vSunlit = vec4(tint.rgb * sunlit + emission, tint.a);
#ifdef SHADOWED
    vShaded = tint.rgb * shaded + emission;
#endif
}

#else

void main() {
    vec4 color = MainTexel();
#ifdef CUTOUT
    if (color.a < 0.5) discard;
    color /= color.a;
#endif
#ifdef SHADOWED
    Output(color * vec4(mix(vSunlit.rgb, vShaded, Shadow()), vSunlit.a));
#else
    Output(color * vSunlit);
#endif
}

#endif
