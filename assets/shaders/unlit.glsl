// Flat colour: the interface, particles, lines and signs.

VARYING vec4 vColor;

#ifdef VERTEX

void main() {
    Place(aPosition);
    vColor = Premultiplied(Tint());
}

#else

uniform float _Saturation;
uniform float _White;

void main() {
    vec4 color = MainTexel() * vColor;
#ifdef ADJUSTED
    color.rgb = mix(mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation), vec3(color.a), _White);
#endif
    Output(color);
}

#endif
