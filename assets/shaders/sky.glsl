// Drawn as one triangle over the frame, at the far plane.

VARYING vec3 vRay;

#ifdef VERTEX

void main() {
    Place(aPosition);
    vRay = uViewForward.xyz + uViewRight.xyz * aPosition.x + uViewUp.xyz * aPosition.y;
}

#else

uniform samplerCube _Tex;

void main() {
    // At the horizon and below it the sky is the fog, so that what the fog swallows leaves no outline.
    float haze = clamp(1.0 - vRay.y * inversesqrt(dot(vRay, vRay)) * 6.0, 0.0, uFog.w > 0.0 ? 1.0 : 0.0);
    oColor = vec4(mix(textureLod(_Tex, vRay, 0.0).rgb, uFog.rgb, haze * haze), 1.0);
}

#endif
