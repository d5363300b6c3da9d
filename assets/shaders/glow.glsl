// The halo around a lamp.

VARYING vec4 vColor;

#ifdef VERTEX

uniform float _Scale;
uniform float _Strength;

void main() {
    Place(aPosition * _Scale);
    vColor = Premultiplied(Tint()) * _Strength;
}

#else

void main() { Output(MainTexel() * vColor); }

#endif
