% =====================================================================
% SINTAGMA NOMINAL (SN)
%
% sn_simples(Arvore, Concordancia, Funcao): um SN sem coordenação (a
% coordenação, sn//3, está com as outras no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa): os traços do SN, que o
%       sujeito passa ao verbo.
%   Funcao: sujeito | objeto | predicativo | adjunto | comparacao (o
%       segundo termo de uma comparação) | termo(Preposicao), o lugar
%       do SN na oração; decide que pronomes cabem ("eu" é sujeito,
%       "mim" vem depois de preposição) e onde cabe um nome sem
%       determinante.
%
% Um SN comum é plano: determinantes, um adjetivo anteposto, o nome, um
% SADJ e um SP com "de" (no sujeito, também SPs de outras preposições),
% todos filhos do SN; determinantes e adjetivos concordam com o nome em
% gênero e número.
% Esta parte é a estrutura do SN; as peças que não dependem dela (o
% nome, os determinantes, os nomes próprios, os pronomes) estão em
% sn_comum.pl.
%
%   sn(det(D), adj(A), n(N), sadj(...), sp(...))   sn(pro(P))
%
%   "a casa do meu pai"  -> sn,[det,[a] n,[casa] sp,[p,[de] sn,[det,[o] det,[meu] n,[pai]]]]
%   "ele bebe água"      -> sn,[pro,[ele]] ... sn,[n,[água]]
% =====================================================================

sn_simples(SN, Concordancia, Funcao) -->
    determinantes(Determinantes, Genero, Numero),
    adjetivos_antepostos(Antes, Genero, Numero),
    numeral_do_anteposto(Antes, Numeral, Genero, Numero),
    nome(Nome, Genero, Numero),
    { nucleo_possivel(Determinantes, Antes, Nome, Genero, Numero, Funcao) },
    \+ adjetivo_coordenado_a_seguir(Nome, Genero, Numero),
    possessivo_posposto(Determinantes, Genero, Numero, Possessivo),
    adjetivos_pospostos(Depois, Genero, Numero),
    { \+ adjetivo_lido_como_nome(Antes, Nome, Depois),
      \+ aposto_lido_como_adjetivo(Determinantes, Depois) },
    nome_aposto(Determinantes, Nome, Aposto0),
    explicativo_do_nome_aposto(Funcao, Aposto0, Aposto),
    complementos_do_nome(Funcao, Depois, Complemento0),
    participio_depois_do_sp(Funcao, Complemento0, Genero, Numero, Complemento),
    nome_aposto_depois_do_sp(Determinantes, Nome, Complemento, Aposto1),
    { maplist(sn_do_aposto, Aposto1, ApostoDoSp) },
    relativa(Relativa, c(Genero, Numero, 3), nome(Determinantes, Nome)),
    { append(Possessivo, Depois, Modificadores) },
    aposto_do_nome_sozinho(Funcao, [Determinantes, Antes, Modificadores, Aposto,
                                    Complemento, Relativa], Nome, Numero, Explicativo),
    { concordancia_do_sn(Funcao, Antes, Nome, Complemento,
                         c(Genero, Numero, 3), Concordancia),
      grupo_de_determinantes(Determinantes, Grupo),
      append([Grupo, Antes, Numeral, [Nome|Modificadores], Aposto, Complemento,
              ApostoDoSp, Relativa, Explicativo], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    determinantes([Determinante|Determinantes], Genero, Numero),
    { Determinante = det(Primeiro), \+ palavra(Primeiro, _, preadv, _) },
    adjetivo_substantivado(Nome, Genero, Numero),
    adjetivos_pospostos(Depois, Genero, Numero),
    { \+ adjetivo_lido_como_nome([], Nome, Depois) },
    complemento_nominal(Complemento0),
    outros_sps_do_nome(Funcao, Outros),
    { append(Complemento0, Outros, Complemento),
      grupo_de_determinantes([Determinante|Determinantes], Grupo),
      append([Grupo, [Nome|Depois], Complemento], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    artigo_do_nome_proprio(Artigo, Genero, Numero),
    adjetivo_antes_do_nome_proprio(Artigo, Antes, Genero, Numero),
    nome_proprio_depois_do_artigo(Artigo, Nome, Genero, Numero),
    sp_do_nome_proprio(Complemento),
    aposto_do_nome_proprio(Funcao, Nome, Numero, Explicativo),
    { append([Artigo, Antes, [Nome], Complemento, Explicativo], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, Pessoa), Funcao) -->
    [Forma],
    { palavra(Forma, _, pro, t(Genero, Numero, Pessoa0, Caso)),
      caso_permitido(Caso, Funcao),
      terceira_por_omissao(Pessoa0, Pessoa) },
    \+ artigo_depois_de_todos(Forma),
    \+ pergunta_depois_da_preposicao(Forma, Funcao),
    reforco_do_pronome(Forma, Genero, Numero, Reforco),
    { SN =.. [sn, pro(Forma)|Reforco] }.

sn_do_aposto(Nome, sn(Nome)).

complemento_nominal([]) -->
    [].
complemento_nominal([SP]) -->
    sp_do_nome(SP).

% ---------------------------------------------------------------------
% Os SPs do nome. Em geral, só o SP com "de" ("o bolo de chocolate"):
% os outros SPs depois de um objeto ou de um predicativo ficam com o
% SV, e a base não dá duas árvores à mesma frase. O sujeito antes do
% verbo não tem essa dúvida, e um SP que vem depois do seu nome só pode
% ser dele: ali o nome (também o adjetivo no lugar do nome, "o último a
% sair") aceita SPs de qualquer preposição, um depois do outro, todos
% filhos do SN. Um SP com "de" depois de outro SP
% pertence ao termo deste ("com o chapéu de palha"), e o termo de um
% desses SPs não é coordenado: em "as pessoas com fome e os cachorros"
% coordenam-se os dois SNs.
%
%   "as pessoas com fome comeram"
%       -> sn,[det,[as] n,[pessoas] sp,[p,[com] sn,[n,[fome]]]]
%   "a matéria odiada na escola"
%       -> sn,[det,[a] n,[matéria] sadj,[adj,[odiada]] sp,[p,[em] sn,[det,[a] n,[escola]]]]
%   "o carro comprado ontem"
%       -> sn,[det,[o] n,[carro] sadj,[adj,[comprado]] sadv,[adv,[ontem]]]
% ---------------------------------------------------------------------

complementos_do_nome(Funcao, Depois, Complementos) -->
    complemento_nominal(Complemento),
    adverbio_do_participio(Funcao, Complemento, Depois, Adverbio),
    outros_sps_do_nome(Funcao, Outros),
    { append([Complemento, Adverbio, Outros], Complementos) }.

outros_sps_do_nome(_, []) -->
    [].
outros_sps_do_nome(sujeito, [SP|Outros]) -->
    sp_de_qualquer_preposicao(SP),
    outros_sps_do_nome(sujeito, Outros).
