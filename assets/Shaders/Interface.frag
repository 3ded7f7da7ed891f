in vec2 fragLocal;
in vec4 fragShape;
in vec4 fragExtra;
in vec4 fragFill;
in vec4 fragBorder;
uniform sampler2D atlas;
out vec4 fragment;

void main() {
    if (fragExtra.y > 0.5) {
        fragment = texture(atlas, fragExtra.zw) * vec4(fragFill.rgb * fragFill.a, fragFill.a);
        return;
    }
    // Signed distance to the rounded rectangle, negative inside.
    float radius = fragShape.z;
    vec2 e = abs(fragLocal) - fragShape.xy + radius;
    float d = length(max(e, 0.0)) + min(max(e.x, e.y), 0.0) - radius;
    float softness = max(fragShape.w, 0.7);
    float inBorder = fragExtra.x > 0.0 ? clamp(d + fragExtra.x + 0.5, 0.0, 1.0) : 0.0;
    vec4 c = mix(fragFill, fragBorder, inBorder);
    // A negative softness asks for hard edges: the quad is the rectangle, and all of it is covered.
    float cover = fragShape.w < 0.0 ? 1.0 : 1.0 - smoothstep(-softness, softness, d);
    fragment = vec4(c.rgb * c.a, c.a) * cover;
}
