layout(location = 0) in vec2 ground;
layout(location = 1) in vec2 corner;
uniform mat4 viewProjection;
out vec2 local;

void main() {
    local = corner;
    gl_Position = viewProjection * vec4(ground.x, 0.02, ground.y, 1.0);
}
