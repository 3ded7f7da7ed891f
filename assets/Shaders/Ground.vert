layout(location = 0) in vec3 position;
layout(location = 2) in vec4 albedo;
uniform mat4 viewProjection;
uniform vec4 shadowArea;  // centre x, z and 1 / width, 1 / depth of the shadow texture on the ground
out vec3 lit;
out vec3 shade;
out vec2 shadowCoord;

void main() {
    vec3 n = vec3(0.0, 1.0, 0.0);
    shade = clamp(albedo.rgb * Ambient(n), 0.0, 1.0);
    lit = clamp(albedo.rgb * (Ambient(n) + Sun(n)), 0.0, 1.0);
    shadowCoord = (position.xz - shadowArea.xy) * shadowArea.zw + 0.5;
    gl_Position = viewProjection * vec4(position, 1.0);
}
