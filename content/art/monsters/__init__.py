"""The monsters, enemies and bosses: one module to a stage, over shared shapes, faces, parts and props."""
