layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 albedo;
layout(location = 3) in mat4 instance;
uniform mat4 viewProjection;
out vec3 colour;

void main() {
    vec4 world = instance * vec4(position, 1.0);
    vec3 n = normalize(mat3(instance) * normal);
    colour = clamp(albedo.rgb * (Ambient(n) + Sun(n)) * Base(n, world.y), 0.0, 1.0);
    gl_Position = viewProjection * world;
}
