// Flat light of the world: a warm sun from the back left, a sky that is cooler above, no gamma conversion.
const vec3 SunDirection = vec3(-0.52, 0.80, 0.70) / length(vec3(-0.52, 0.80, 0.70));

vec3 Ambient(vec3 n) {
    return mix(vec3(0.76, 0.66, 0.64), vec3(0.62, 0.68, 0.80), n.y * 0.5 + 0.5) + 0.1 * max(n.x, 0.0);
}

vec3 Sun(vec3 n) {
    return vec3(0.56, 0.45, 0.25) * pow(max(dot(n, SunDirection), 0.0), 0.8);
}

// Walls are 12% darker at their base, fading out over the first metre and a half; floors and roofs are not.
float Base(vec3 n, float height) {
    return n.y > 0.9 ? 1.0 : mix(0.88, 1.0, clamp(height / 1.5, 0.0, 1.0));
}
