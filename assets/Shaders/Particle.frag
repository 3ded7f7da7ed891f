in vec2 local;
in vec4 colour;
out vec4 fragment;

void main() { fragment = colour * (1.0 - smoothstep(0.6, 1.0, length(local))); }
