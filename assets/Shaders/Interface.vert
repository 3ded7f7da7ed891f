layout(location = 0) in vec2 position;  // pixels from the top left
layout(location = 1) in vec2 local;     // pixels from the rectangle's centre
layout(location = 2) in vec4 shape;     // half width, half height, corner radius, softness
layout(location = 3) in vec4 extra;     // border width, textured (0 or 1), atlas u, v
layout(location = 4) in vec4 fill;      // straight alpha: the gradient's colour here, or an image's tint
layout(location = 5) in vec4 border;
uniform vec2 screen;
out vec2 fragLocal;
out vec4 fragShape;
out vec4 fragExtra;
out vec4 fragFill;
out vec4 fragBorder;

void main() {
    fragLocal = local;
    fragShape = shape;
    fragExtra = extra;
    fragFill = fill;
    fragBorder = border;
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
