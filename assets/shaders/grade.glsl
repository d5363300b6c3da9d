// Changes the saturation and hue of a finished picture.

#ifdef VERTEX

void main() { Place(aPosition); }

#else

uniform float _Saturation;
uniform float _Hue;

void main() {
    vec4 color = MainTexel();
    const vec3 greyAxis = vec3(0.57735);
    float angle = _Hue * 6.2831853;
    vec3 turned = mix(greyAxis * dot(greyAxis, color.rgb), color.rgb, cos(angle)) + cross(greyAxis, color.rgb) * sin(angle);
    oColor = vec4(mix(vec3(Luminance(turned)), turned, _Saturation), color.a);
}

#endif
