in vec2 local;
out vec4 fragment;

void main() { fragment = vec4(0.1, 0.1, 0.25, 1.0) * 0.38 * (1.0 - smoothstep(0.5, 1.0, length(local))); }
