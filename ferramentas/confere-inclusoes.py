#!/usr/bin/env python3
"""The folders' layers as the includes show them: no include of a source
folder points to a higher layer, and no two files (a header with its .cpp
taken as one) include each other, however long the way round. Prints what
breaks either rule and exits 1; exits 0 when none does."""
import os
import re
import sys

# From the bottom up; folders in one layer stand side by side.
CAMADAS = [
    ["texto", "controles"],
    ["sistema"],
    ["calculo"],
    ["modelos", "desenho"],
    ["entrada"],
    ["arquivos"],
    ["comandos", "edicao"],
    ["relatorio"],
    ["interface"],
]
CAMADA = {pasta: n for n, pastas in enumerate(CAMADAS) for pasta in pastas}
INCLUSAO = re.compile(r'\s*#\s*include\s+"([a-z]+)/([^"]+)"')


def inclusoes(raiz):
    """{unit: set of units it includes}, a unit being folder/name."""
    grafo, falhas = {}, []
    for pasta in CAMADA:
        caminho = os.path.join(raiz, pasta)
        for nome in sorted(os.listdir(caminho)):
            if not nome.endswith((".h", ".cpp")):
                continue
            unidade = pasta + "/" + os.path.splitext(nome)[0]
            destinos = grafo.setdefault(unidade, set())
            with open(os.path.join(caminho, nome), encoding="utf-8") as f:
                for linha in f:
                    m = INCLUSAO.match(linha)
                    if not m or m.group(1) not in CAMADA:
                        continue
                    alvo = m.group(1) + "/" + os.path.splitext(m.group(2))[0]
                    if alvo != unidade:
                        destinos.add(alvo)
                    if m.group(1) != pasta and CAMADA[m.group(1)] >= CAMADA[pasta]:
                        falhas.append(f"{pasta}/{nome} inclui {m.group(1)}/{m.group(2)}, de uma camada acima ou ao lado")
    return grafo, falhas


def ciclos(grafo):
    """The strongly connected groups of more than one unit (Tarjan)."""
    indice, baixo, pilha, na_pilha, grupos = {}, {}, [], set(), []

    def visita(v):
        indice[v] = baixo[v] = len(indice)
        pilha.append(v)
        na_pilha.add(v)
        for w in sorted(grafo.get(v, ())):
            if w not in indice:
                visita(w)
                baixo[v] = min(baixo[v], baixo[w])
            elif w in na_pilha:
                baixo[v] = min(baixo[v], indice[w])
        if baixo[v] == indice[v]:
            grupo = []
            while True:
                w = pilha.pop()
                na_pilha.discard(w)
                grupo.append(w)
                if w == v:
                    break
            if len(grupo) > 1:
                grupos.append(sorted(grupo))

    sys.setrecursionlimit(100000)
    for v in sorted(grafo):
        if v not in indice:
            visita(v)
    return grupos


def main():
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    grafo, falhas = inclusoes(raiz)
    falhas += ["ciclo: " + " ↔ ".join(g) for g in ciclos(grafo)]
    for falha in falhas:
        print(falha)
    print(f"{len(grafo)} arquivos, {len(falhas)} falhas")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
