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
    // Half a level sharper, so that an icon is never drawn from fewer texels than it has pixels.
    vec4 color = MainTexel(-0.5) * vColor;
#ifdef ADJUSTED
    color.rgb = mix(mix(vec3(Luminance(color.rgb)), color.rgb, _Saturation), vec3(color.a), _White);
#endif
    Output(color);
}

#endif
