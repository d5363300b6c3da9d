// Glyphs from a distance field, sharp at every size.

VARYING vec4 vColor;
VARYING vec2 vEdge;  // Where in the field the edge is, and how far it is blurred.

#ifdef VERTEX

void main() {
    Place(aPosition);
    vColor = Premultiplied(Tint());
    vEdge = vec2(0.5 - aNormal.x, aNormal.y);
}

#else

void main() {
    float field = MainTexel().a;
    float width = max(length(vec2(dFdx(field), dFdy(field))), 0.001) + 2.0 * vEdge.y;
    Output(vColor * clamp((field - vEdge.x) / width + 0.5, 0.0, 1.0));
}

#endif
