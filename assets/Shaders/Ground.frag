in vec3 lit;
in vec3 shade;
in vec2 shadowCoord;
uniform sampler2D shadows;  // red: in the sun's shadow; green: under something
out vec4 fragment;

void main() {
    vec2 k = texture(shadows, shadowCoord).rg;
    fragment = vec4(mix(shade, lit, 1.0 - k.r) * (1.0 - k.g * vec3(0.30, 0.26, 0.20)), 1.0);
}
