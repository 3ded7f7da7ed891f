layout(location = 0) in vec3 centre;
layout(location = 1) in vec3 corner;  // x, y in -1..1 and the size
layout(location = 2) in vec4 tint;
uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
out vec2 local;
out vec4 colour;

void main() {
    local = corner.xy;
    colour = vec4(tint.rgb * tint.a, tint.a);
    vec3 world = centre + (cameraRight * corner.x + cameraUp * corner.y) * corner.z;
    gl_Position = viewProjection * vec4(world, 1.0);
}
